/*
 * Shows the sign-in calendar and takes the day's reward when the player taps. Inited collects the
 * day cells into SigninArr, then fills in pictures, marks and button state from the stored sign-in
 * progress. A tap goes through SignIn, which stores and queues everything; the window then updates
 * itself, closes and opens the reward window.
 */
#include "daily/SigninPanel.h"

#include <string>

#include "daily/RewardItems.h"
#include "daily/Signin.h"
#include "daily/TextFormat.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/tables/CommonData.h"
#include "platform/Engine.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace daily {

namespace {

constexpr float kWaitingAlpha = 0.55f;

}  // namespace

void SigninPanel::OnInit() {
  PanelPath = kName;
  cacheType = foundation::CacheType::RealTime;
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void SigninPanel::Inited() {
  InitPopup();
  SigninButton = FindNode("BG/Signin");
  SigninText = SigninButton ? SigninButton->Find("Text") : nullptr;
  Wire("BG/Signin", [this] { OnClickSignin(); });
  auto& language = foundation::LanguageManager::Instance();
  SetText("BG/Title/Text", language.Text(kTitleText));
  SetText("BG/hlhs/Text", language.Text(kSuitText));
  RefreshDes();

  if (platform::Node* list = FindNode("BG/SigninList"))
    for (std::size_t i = 0; i < list->childCount() && i < std::size_t(kSigninDays); ++i) {
      platform::Node* cell = list->child(i);
      // The cells must be collected before ShowRewardPictures and ShowCells run, since both walk
      // SigninArr. A cell's index is its 0-based day, so the label of cell 6 is text 10125 + 6 =
      // 10131.
      SigninArr.push_back(cell);
      if (platform::Node* day = cell->Find("day/Text"))
        if (auto* text = day->Get<platform::ui::Text>()) text->SetText(language.Text(kFirstDayText + int(i)));
    }
  ShowRewardPictures();
  ShowCells();
  DisButton();
}

// Gives null for a day outside the collected cells, so a layout with fewer cells than days needs
// no special case in the callers.
platform::Node* SigninPanel::Cell(int day) const {
  return day >= 0 && day < int(SigninArr.size()) ? SigninArr[std::size_t(day)] : nullptr;
}

void SigninPanel::ShowCells() {
  const int signed_ = SigninDay();
  for (int day = 0; day < int(SigninArr.size()); ++day) {
    if (platform::Node* ok = SigninArr[std::size_t(day)]->Find("ok")) ok->SetActive(day < signed_);
    if (platform::Node* today = SigninArr[std::size_t(day)]->Find("today")) today->SetActive(false);
  }
  // Today's cell: the one to take while open, else the one taken today;
  // none on a later day of a finished calendar.
  const bool open = IsSigninOpen();
  if (!open && !foundation::SignedInToday()) return;
  // SigninDay counts the days signed, which is also the index of the next cell. With 3 signed and
  // a sign-in due, cell 3 is lit; once it is taken the count is 4, and 4 - 1 lights the same cell
  // for the rest of the day.
  platform::Node* cell = Cell(open ? signed_ : signed_ - 1);
  if (!cell) return;
  if (platform::Node* today = cell->Find("today")) today->SetActive(true);
  if (!open) return;
  if (platform::Node* image = cell->Find("Image"); image && image->Get<platform::ui::Button>())
    OnClickEventForButton(*image->Get<platform::ui::Button>(), [this] { OnClickSignin(); });
  if (platform::Node* ring = cell->Find("today/Image")) {
    // Starting from 0 gives the turn a known origin. Linear easing keeps the speed even, at 180
    // degrees per kTurnSeconds.
    ring->rect().SetRotation(0);
    engine().tweens().Rotate(*ring, 180, kTurnSeconds).SetEase(platform::tween::Ease::Linear).SetLoops(-1).SetDecorative();
  }
}

void SigninPanel::ShowRewardPictures() {
  const auto& common = foundation::CommonData::Instance();
  for (int day = 0; day < int(SigninArr.size()); ++day) {
    platform::Node* icon = SigninArr[std::size_t(day)]->Find("Image/Icon");
    auto* image = icon ? icon->Get<platform::ui::Image>() : nullptr;
    if (!image) continue;
    std::vector<int> ids = RewardIds(std::to_string(day + 1) + "day");
    if (ids.empty()) continue;
    // The first id stands for the whole day, even if the day gives several items. At needs no
    // check because RewardIds keeps only ids found in this table. The category picks the sheet and
    // the id names the sprite in it.
    const auto& reward = common.SigninTypeTable.At(ids.front());
    const auto* path = common.DressPath.Find(reward.BigEquipTypeID);
    if (path) image->SetSprite(foundation::SheetSprite(path->picName, std::to_string(reward.ID)));
  }
}

void SigninPanel::RefreshDes() { SetText("BG/Des", FormatText(kProgressText, {SigninDay(), kSigninDays})); }

void SigninPanel::DisButton() {
  // Read once, so that the button, its fade and its label agree.
  const bool open = IsSigninOpen();
  if (auto* button = SigninButton ? SigninButton->Get<platform::ui::Button>() : nullptr) button->interactable = open;
  // Faded while nothing is due.
  if (auto* look = SigninButton ? SigninButton->Get<platform::CanvasGroup>() : nullptr) look->alpha = open ? 1.0f : kWaitingAlpha;
  if (auto* text = SigninText ? SigninText->Get<platform::ui::Text>() : nullptr)
    text->SetText(foundation::LanguageManager::Instance().Text(open ? kSigninText : kComeBackText));
}

void SigninPanel::OnClickSignin() {
  // Both the main button and today's picture lead here. SignIn decides whether a day is due, so a
  // tap that finds none changes nothing.
  std::optional<SigninResult> result = SignIn();
  if (!result) return;
  if (platform::Node* cell = Cell(result->day))
    if (platform::Node* ok = cell->Find("ok")) ok->SetActive(true);
  RefreshDes();
  DisButton();
  auto& panels = foundation::PanelController::Instance();
  // The window's own nodes are last used above, before it closes. The reward queue was already
  // filled by SignIn when the next window opens.
  panels.Close(kName);
  panels.Open("AdsCongratulaWindow", {0, 0, 0});
}

}  // namespace daily
