/*
 * Shows one reward and plays its effects when the window closes. OnShow copies the RewardInfo into
 * ri and fills in the texts and picture; OnClosed reads ri again to choose the effects, so ri has
 * to stay unchanged in between. The two reward buttons close through CloseWithDefault, which may
 * also reset the dice board's StimulateNum.
 */
#include "collection/BookRewardPanel.h"

#include <any>

#include "collection/RewardWindowParts.h"
#include "foundation/currency/UICurrentcyCollect.h"
#include "foundation/progress/DiceGameData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace collection {

void BookRewardPanel::OnInit() {
  PanelPath = "BookRewardPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
  cacheType = foundation::CacheType::RealTime;
}

void BookRewardPanel::Inited() {
  InitRewardWindow({.rays = "BG/Image/shan",
                    .degreesPerFrame = kShineDegreesPerFrame,
                    .stars = "BG/Image/star",
                    .starFadeSeconds = 0.5f,
                    .starSpacingSeconds = 0.3f,
                    .opening = Opening::Grow});
  AdsButton = FindNode("BG/YesButton");
  DefaultButton = FindNode("BG/defaultButton");
  AdsButtonText = Find<platform::ui::Text>("BG/YesButton/Text");
  defaultText = Find<platform::ui::Text>("BG/defaultButton/Text");
  SetText("BG/YesButton/Text", 10066);
  SetText("BG/title/Text", 10067);
  // "Collect" closes like the default button: a button that does nothing
  // would leave the player stuck guessing.
  Wire("BG/defaultButton", [this] { CloseWithDefault(); });
  Wire("BG/YesButton", [this] { CloseWithDefault(); });
  Wire("BG/Close", [this] { Close(); });
}

void BookRewardPanel::OnShow(const foundation::PanelArgs& para) {
  // The pointer form of any_cast gives null for a wrong type instead of throwing. No argument and
  // a wrong one therefore end alike: an error in the log and a default RewardInfo.
  const auto* reward = para.empty() ? nullptr : std::any_cast<foundation::RewardInfo>(&para[0]);
  if (!reward) platform::Log::Error("BookRewardPanel: opened without a RewardInfo");
  ri = reward ? *reward : foundation::RewardInfo{};
  SetText("BG/des", ri.des);
  SetText("BG/Image/Text", ri.info);
  if (auto* image = Find<platform::ui::Image>("BG/Image/Gold")) {
    image->SetSprite(ri.showImage);
    // Has to follow SetSprite, because the native size is that of the current sprite.
    image->SetNativeSize();
  }
}

void BookRewardPanel::OnClosed() {
  // Without the board's widget the gold is paid all the same; only the burst is skipped.
  foundation::UICurrentcyCollect* widget = foundation::UICurrentcyCollect::_instance;
  if (!widget) return;
  if (ri.isGold) widget->BoombToCollectCurrency(kCoins);
  // Independent of the coin burst above: a reward with both isGold and isMoveToIcon gets both
  // effects.
  platform::Node* target = ri.isMoveToIcon ? BoardNode(ri.target) : nullptr;
  if (auto* image = target ? Find<platform::ui::Image>("BG/Image/Gold") : nullptr)
    widget->FlyIconGameObj(*image, *target);
}

void BookRewardPanel::CloseWithDefault() {
  Close();
  foundation::DiceGameData& dice = foundation::DiceGameData::Instance();
  // The count starts over only once it has reached kStimulateReset: 4 stays 4, while 5 or 7
  // becomes 0. "BG/Close" calls Close directly and leaves the count alone.
  if (dice.StimulateNum >= kStimulateReset) dice.StimulateNum = 0;
}

}  // namespace collection
