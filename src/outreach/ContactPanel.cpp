/*
 * Builds the contact list once in Inited, then lets OnShow decide whether the window appears at
 * once or waits invisibly. The waiting case runs DelayedShow as a routine, which ends in ShowPanel
 * or ClosePanel; both stop the pending wait first. The button choices are kept in the preferences,
 * where ShouldAutoShow reads them at the next automatic opening.
 */
#include "outreach/ContactPanel.h"

#include "foundation/loading/Assets.h"
#include "foundation/loading/LoaderManager.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "foundation/store/PrefsData.h"
#include "foundation/time/DateTime.h"
#include "outreach/ContactItem.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScrollRect.h"

namespace outreach {

namespace {

// A missing loader and a missing table end alike: an error in the log and an empty text for the
// parser.
std::string TableText(const std::string& name) {
  const auto& loader = foundation::LoaderManager::Instance().loader;
  std::optional<std::string> text = loader ? loader->GetTable(name) : std::nullopt;
  if (!text) platform::Log::Error("Contact: no data file " + name);
  return text.value_or("");
}

}  // namespace

void ContactPanel::OnInit() {
  PanelPath = kName;
  readAloud = false;
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void ContactPanel::Inited() {
  scrollRect_ = Find<platform::ui::ScrollRect>("ScrollView");
  content_ = FindNode("ScrollView/Viewport/Content");
  foundation::PrefsData& prefs = foundation::PrefsData::Instance();
  Wire("nextText", [this, &prefs] {
    // The flag counts only together with the date stored next to it, so nothing has to reset it on
    // the following day.
    prefs.SetInt(kTodayNotTip, 1);
    prefs.SetInt(kWelcomeDay, Today());
    ClosePanel();
  }, Press::Instant);
  Wire("neverText", [this, &prefs] {
    prefs.SetInt(kNeverTip, 1);
    ClosePanel();
  }, Press::Instant);
  Wire("closeBtn", [this] { ClosePanel(); }, Press::Instant);
  BuildList();
}

void ContactPanel::OnShow(const foundation::PanelArgs& para) {
  // The type is checked before the cast, so an argument of another type counts as a manual opening
  // instead of throwing.
  isAutoShow = !para.empty() && para[0].type() == typeid(bool) && std::any_cast<bool>(para[0]);
  if (!isAutoShow) {
    ShowPanel();
    return;
  }
  // A window already on screen must not be hidden again by a late automatic opening.
  if (shown_) return;
  Hide();
  foundation::PrefsData& prefs = foundation::PrefsData::Instance();
  if (ShouldAutoShow(prefs.GetInt(kNeverTip, 0), prefs.GetInt(kTodayNotTip, 0), prefs.GetInt(kWelcomeDay, 0), Today()))
    WaitShowPanel();
  else
    ClosePanel();
}

void ContactPanel::ShowPanel() {
  // A manual opening during the wait cancels it, so the routine can't later close or reopen the
  // window.
  waitRoutine_.Stop();
  shown_ = true;
  isModal = true;
  // Undoes what Hide set: scale, modality and scrolling have to change together in both methods.
  if (panelTransform) panelTransform->rect().SetLocalScale(platform::Vec2{1, 1});
  if (scrollRect_) scrollRect_->SetEnabled(true);
  node().SetAsLastSibling();
}

void ContactPanel::ClosePanel() {
  waitRoutine_.Stop();
  Close();
}

void ContactPanel::WaitShowPanel() {
  waitRoutine_.Stop();
  if (panelTransform) waitRoutine_ = engine().routines().Start(*panelTransform, DelayedShow());
}

// "Never" wins over everything. With todayNotTip 1 and welcomeDay 20240305, the answer is false on
// 20240305 and true on 20240306.
bool ContactPanel::ShouldAutoShow(int neverTip, int todayNotTip, int welcomeDay, int today) {
  if (neverTip == 1) return false;
  return !(todayNotTip == 1 && welcomeDay == today);
}

int ContactPanel::Today() {
  const foundation::DateTime now = foundation::LocalNow();
  // March 5, 2024 becomes 20240000 + 300 + 5 = 20240305, so equal numbers mean the same local
  // date.
  return now.year * 10000 + now.month * 100 + now.day;
}

void ContactPanel::BuildList() {
  const ContactLanguage language = ContactLanguageFor(foundation::LanguageManager::Instance().systemLanguage());
  LanguageDic = ParseContactTexts(TableText(language.file), language.file);
  // Filtered by game and by the country of the player's language; entries_ is filled even when
  // there is no content node to show it in.
  entries_ = ShownEntries(ParseContactData(TableText(kDataTable), kDataTable), gameName, language.country);
  if (!content_) return;
  for (const ContactData& data : entries_)
    if (platform::Node* entry = foundation::InstantiateTemplate(kItemTemplate, *content_))
      ContactItem::Fill(*entry, data, [this] { ShowCopied(); });
}

void ContactPanel::Hide() {
  shown_ = false;
  // An invisible welcome must not take the taps meant for the title.
  isModal = false;
  if (panelTransform) panelTransform->rect().SetLocalScale(platform::Vec2{0, 0});
  if (scrollRect_) scrollRect_->SetEnabled(false);
}

void ContactPanel::ShowCopied() {
  // The contact file's own wording comes first; the game's language table is the fallback.
  auto found = LanguageDic.find(kCopiedTextId);
  const std::string text =
      found != LanguageDic.end() ? found->second : foundation::LanguageManager::Instance().Text(kCopiedGameTextId);
  foundation::PanelController::Instance().Open("Toast", {foundation::ToastType::Text, text});
}

platform::Routine ContactPanel::DelayedShow() {
  // After the first delay, each pass checks the title before the other windows, so a welcome still
  // waiting behind a window is dropped within about a quarter second of the title going.
  co_await platform::Seconds(kShowDelaySeconds);
  for (;;) {
    // The welcome belongs to the title: once the player has moved on it is dropped.
    if (!foundation::PanelController::Instance().Find(kTitlePanel)) {
      ClosePanel();
      co_return;
    }
    if (!OtherWindowOpen()) break;
    // Never on top of another window: it waits until the title is free,
    // looking a few times a second rather than keeping every frame running.
    co_await platform::Seconds(kRecheckSeconds);
  }
  ShowPanel();
}

bool ContactPanel::OtherWindowOpen() const {
  foundation::PanelController& panels = foundation::PanelController::Instance();
  for (foundation::PanelOrder layer : {foundation::PanelOrder::CanvasWindows, foundation::PanelOrder::CanvasTips}) {
    platform::Node* parent = panels.Layer(layer);
    for (std::size_t i = 0; parent && i < parent->childCount(); ++i) {
      const auto* panel = parent->child(i)->Get<foundation::PanelBase>();
      // This panel sits on the windows layer itself and must be left out, or it would wait for
      // itself. Panels that take no taps don't count as open.
      if (panel && panel != this && panel->IsRaycastTarget()) return true;
    }
  }
  return false;
}

}  // namespace outreach
