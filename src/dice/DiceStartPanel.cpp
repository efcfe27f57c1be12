/*
 * Runs the title screen: finds its nodes by path, wires its buttons and keeps the lucky-box badge
 * in step with the stored energy. OnInit subscribes to energy changes, Inited fills the pointers
 * and then calls OnEnergyChange by hand for the first reading, and OnDestroy unsubscribes. The
 * start button gets its click handler a frame later in WaitInit, which also decides about the
 * welcome panel. The link is built in Inited, and its text and underline are fitted again when the
 * language changes.
 */
#include "dice/DiceStartPanel.h"

#include <algorithm>
#include <cmath>

#include "dice/DiceData.h"
#include "foundation/app/DebugTools.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/events/EventCenter.h"
#include "foundation/helpers/CrossPromotion.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/DressOpenType.h"
#include "foundation/ports/Links.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/settings/ParentsCorner.h"
#include "foundation/panels/PanelController.h"
#include "foundation/progress/GameData.h"
#include "foundation/tables/CommonData.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dice {

namespace {

constexpr float kStartPulseSeconds = 2.0f;
constexpr platform::Vec2 kFlashTarget{112, 105};
constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashPause = 7.0f;
constexpr float kUnderlineDrop = 15.0f;
constexpr const char* kWelcomePanel = "ContactPanel";

void OpenPanel(const char* name, foundation::PanelArgs args = {}) {
  foundation::PanelController::Instance().Open(name, std::move(args));
}

}  // namespace

void DiceStartPanel::OnInit() {
  PanelPath = "DiceDiceStartPanel";
  foundation::EventCenter::AddListener(foundation::EventType::Energy, this, &DiceStartPanel::OnEnergyChange);
}

void DiceStartPanel::Inited() {
  StartButton = Find<platform::ui::Button>("BG/Start");
  Wire("BG/ToDice", [] { OpenPanel("DicePanel"); });
  Wire("BG/ToLucky", [] { OpenPanel("LuckyPanel"); });
  Wire("BG/ToBook", [] { OpenPanel("BookPanel"); });
  // The layout may lack this node. When it is there, the button is wired even while hidden, so the
  // active state alone decides whether it can be tapped.
  if (platform::Node* gm = FindNode("GM")) {
    Wire("GM", [] { OpenPanel("GMPanel"); });
    gm->SetActive(foundation::DebugToolsShown());
  }
  Wire("Parents", [] { foundation::ParentsCorner::Open(); });
  ShowLanguage();

  toLucky_ = FindNode("BG/ToLucky");
  // The resting scale must be read before OnEnergyChange below can start the shake; otherwise a
  // half-shaken scale would be restored later.
  if (toLucky_) toLuckyScale_ = toLucky_->rect().localScale();
  energyPoint_ = FindNode("BG/ToLucky/Point");
  EnergyText = Find<platform::ui::Text>("BG/ToLucky/Point/Text");
  // The event reports later changes only, so the current energy goes through the same handler once
  // the pointers above are set.
  OnEnergyChange(DiceData::Instance().GameDatas().Energy());

  StartAnimations();
  engine().routines().Start(node(), WaitInit());

  if (auto* text = Find<platform::ui::Text>("BG/PoText")) {
    text->SetText(foundation::LanguageManager::Instance().Text(kPrivacyTextId));
    CreateLink(*text, [this] { OpenPrivacyPolicy(); });
  }
}

void DiceStartPanel::ShowLanguage() {
  foundation::LanguageManager& language = foundation::LanguageManager::Instance();
  SetText("BG/ToDice/tip/Text", kDiceCaptionId);
  if (platform::Node* bg = FindNode("BG")) language.SelectLanguageNode(*bg);
}

void DiceStartPanel::OnLanguageChanged() {
  ShowLanguage();
  auto* text = Find<platform::ui::Text>("BG/PoText");
  if (!text) return;
  // The new text goes in first because FitUnderline measures its width.
  text->SetText(foundation::LanguageManager::Instance().Text(kPrivacyTextId));
  if (auto* underline = Find<platform::ui::Text>("BG/PoText/Underline")) FitUnderline(*text, *underline);
}

void DiceStartPanel::OnDestroy() {
  foundation::EventCenter::RemoveListener(foundation::EventType::Energy, this, &DiceStartPanel::OnEnergyChange);
  // The shake loops without end, so it has to be stopped here; it would not finish by itself.
  shake_.Kill();
}

// Can run before Inited, when the pointers are still null and their parts are skipped. Integer
// division drops the part-filled box: if kBoxEnergy were 10, 25 energy would read 2, and 9 would
// read 0 with the point hidden and no shake.
void DiceStartPanel::OnEnergyChange(int e) {
  if (EnergyText) EnergyText->SetText(std::to_string(e / DiceData::kBoxEnergy));
  bool canOpen = e >= DiceData::kBoxEnergy;
  if (energyPoint_) energyPoint_->SetActive(canOpen);
  if (!toLucky_) return;
  if (!canOpen) {
    if (shake_.IsActive()) {
      shake_.Kill();
      // A killed shake leaves the node at whatever scale it had reached, so the resting scale is
      // put back.
      toLucky_->rect().SetLocalScale(toLuckyScale_);
    }
    return;
  }
  // Energy may change again while a box is ready. The running shake is kept, so shakes do not pile
  // up on the node.
  if (!shake_.IsActive())
    shake_ = engine().tweens().ShakeScale(*toLucky_, 1.0f, 0.3f, 5, 90, true).SetLoops(-1, platform::tween::LoopType::Restart).SetDecorative();
}

void DiceStartPanel::StartAnimations() {
  platform::tween::TweenManager& tweens = engine().tweens();
  // Yoyo swings between the scale set in the layout and 1.0, two seconds each way.
  if (StartButton)
    tweens.Scale(StartButton->node(), 1.0f, kStartPulseSeconds)
        .SetEase(platform::tween::Ease::Linear)
        .SetLoops(-1, platform::tween::LoopType::Yoyo)
        .SetDecorative();
  if (platform::Node* flash = FindNode("BG/ToDice/hlhs/flash")) {
    // One round lasts 7.5 seconds: a 0.5 second move, then a 7 second wait at the target. Restart
    // puts the flash back at its starting place for the next round.
    platform::tween::Sequence sweep = tweens.NewSequence();
    sweep.Append(tweens.LocalMove(*flash, kFlashTarget, kFlashSeconds));
    sweep.AppendInterval(kFlashPause);
    sweep.SetLoops(-1, platform::tween::LoopType::Restart).SetDecorative();
  }
}

// Depends on two flags: IsFirstGame from the player's game data, and IsFirstOpenStart in the
// DiceData singleton, which outlives this panel. Each is cleared only after the tests that need
// it, so moving a clearing line up would change which branch runs.
platform::Routine DiceStartPanel::WaitInit() {
  co_await platform::NextFrame();
  foundation::GameData& gameData = foundation::PlayerProgress::Instance().GameData();
  DiceData& diceData = DiceData::Instance();
  if (!gameData.IsFirstGame() && diceData.IsFirstOpenStart) AskCrossPromotionAutoShow();
  // The welcome shows itself later unless the player turned it off; a build
  // without it stays quiet.
  if (diceData.IsFirstOpenStart && foundation::PanelController::Instance().CanOpen(kWelcomePanel))
    OpenPanel(kWelcomePanel, {true});
  diceData.IsFirstOpenStart = false;
  if (!StartButton) co_return;
  // Leaves a single click handler on the button, so one tap makes one panel switch.
  StartButton->RemoveAllClickListeners();
  if (gameData.IsFirstGame()) {
    OnClickEventForButton(*StartButton, [] {
      foundation::PanelController::Instance().SwitchTo(kName, "DressPanel", {foundation::DressOpenType::Create});
    });
    // The target was fixed when the handler was wired, so the coming tap still opens DressPanel.
    // The cleared flag matters to the next WaitInit, which wires RoomPanel.
    gameData.SetIsFirstGame(false);
  } else {
    OnClickEventForButton(*StartButton,
                          [] { foundation::PanelController::Instance().SwitchTo(kName, "RoomPanel"); });
  }
}

void DiceStartPanel::AskCrossPromotionAutoShow() { foundation::CrossPromotion::Instance().isAutoShow = true; }

void DiceStartPanel::OpenPrivacyPolicy() {
  const foundation::GlobalJsonObject* entry = foundation::CommonData::Instance().GlobalTable.Find(kPrivacyUrlKey);
  if (!entry || entry->param1.empty()) {
    platform::Log::Error(std::string("Title: no privacy policy address (global ") + kPrivacyUrlKey + ")");
    return;
  }
  foundation::ports::Links::Get().Open(entry->param1);
}

// Sets a lone underscore first to measure its width, then replaces it with the full row. With an
// underscore 12 wide, a text of 150 gives 12.5 and so 12 underscores, while 162 gives 13.5 and so
// 14. An underscore of no width, or a very short text, still gets one.
void DiceStartPanel::FitUnderline(const platform::ui::Text& text, platform::ui::Text& underline) {
  underline.SetText("_");
  float unit = underline.preferredWidth();
  // nearbyint rounds halves to even, as the link's width rule wants.
  int count = unit > 0 ? static_cast<int>(std::nearbyint(text.preferredWidth() / unit)) : 1;
  underline.SetText(std::string(static_cast<std::size_t>(std::max(count, 1)), '_'));
}

// Call it once per text, after the text has its font, colour and words, since these are copied or
// measured here.
void DiceStartPanel::CreateLink(platform::ui::Text& text, std::function<void()> action) {
  platform::Node* underlineNode = text.node().AddChild("Underline");
  auto& underline = underlineNode->Add<platform::ui::Text>();
  underline.SetFontSize(text.fontSize());
  underline.SetColor(text.color());
  underline.SetAlignment(text.alignment());
  underline.SetWrap(false);
  // The line must not catch taps meant for the button on the text.
  underline.raycastTarget = false;
  platform::RectTransform& rt = underlineNode->rect();
  rt.SetLocalScale(platform::Vec3{1, 1, 1});
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetPivot(text.node().rect().pivot());
  // Offsets (0, 0) to (0, -kUnderlineDrop): the line sits below the text.
  rt.SetSizeDelta({0, -kUnderlineDrop});
  // Needs the pivot set above. With a pivot y of 0.5 this is -7.5, which together with the -15
  // height puts the top edge 15 below the text's top and keeps the bottom edges level.
  rt.SetAnchoredPosition({0, -kUnderlineDrop * rt.pivot().y});

  FitUnderline(text, underline);

  text.node().Add<platform::ui::Button>().AddClickListener(std::move(action));
}

}  // namespace dice
