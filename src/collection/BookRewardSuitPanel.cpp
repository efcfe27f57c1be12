/*
 * Announces a suit in one of two forms, chosen in OnShow by whether the reward carries a callBack:
 * a plain announcement, or an offer to earn the suit with an advert. OnClickAds hands the callBack
 * to the advert, so the grant does not depend on this window staying open. GetSuit remembers the
 * click from there until OnClosed, which uses it to decide whether the picture flies.
 */
#include "collection/BookRewardSuitPanel.h"

#include <any>

#include "collection/RewardWindowParts.h"
#include "foundation/currency/UICurrentcyCollect.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/localization/TextFormat.h"
#include "foundation/ports/Adverts.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace collection {

void BookRewardSuitPanel::OnInit() {
  PanelPath = "BookRewardSuitPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
  cacheType = foundation::CacheType::RealTime;
}

void BookRewardSuitPanel::Inited() {
  InitRewardWindow({.rays = "BG/shan",
                    .degreesPerFrame = kShineDegreesPerFrame,
                    .stars = "BG/star",
                    .starFadeSeconds = 0.5f,
                    .starSpacingSeconds = 0.3f});
  AdsButton = FindNode("BG/YesButton");
  AdsButtonText = Find<platform::ui::Text>("BG/YesButton/Text");
  defaultText = Find<platform::ui::Text>("BG/defaultButton/Text");
  SetText("BG/title/Text", 10067);
  Wire("BG/YesButton", [this] { OnClickAds(); });
  Wire("BG/defaultButton", [this] { Close(); });
}

void BookRewardSuitPanel::OnShow(const foundation::PanelArgs& para) {
  const auto* reward = para.empty() ? nullptr : std::any_cast<foundation::RewardInfo>(&para[0]);
  if (!reward) platform::Log::Error("BookRewardSuitPanel: opened without a RewardInfo");
  ri = reward ? *reward : foundation::RewardInfo{};
  // Cleared at each showing, so a click from an earlier one cannot make this picture fly.
  GetSuit = false;
  if (auto* image = Find<platform::ui::Image>("BG/show")) {
    image->SetSprite(ri.showImage);
    image->SetNativeSize();
  }
  foundation::LanguageManager& language = foundation::LanguageManager::Instance();
  // Without a callBack the advert button is hidden and the other button reads kGreatId; with one,
  // both show and the other reads kLaterId.
  const bool offer = static_cast<bool>(ri.callBack);
  if (AdsButton) AdsButton->SetActive(offer);
  if (AdsButtonText) AdsButtonText->SetText(language.Text(kWatchId));
  if (defaultText) defaultText->SetText(language.Text(offer ? kLaterId : kGreatId));
  SetText("BG/Des", offer ? language.Text(kWatchOneMoreId) : language.Text(kNewSuitId));
}

void BookRewardSuitPanel::OnClickAds() {
  // Set before the advert starts, because the Close in the callback below leads to OnClosed, which
  // reads it.
  GetSuit = true;
  // The reward comes after the advert closes: the window may be gone then,
  // but the suit is still granted.
  foundation::ports::Adverts::Get().ShowRewarded([window = node().GetRef<BookRewardSuitPanel>(), grant = ri.callBack] {
    // Looked up only now, as the window may have gone during the advert. grant is a copy made at
    // the click, so it outlives ri.
    if (BookRewardSuitPanel* live = window.get()) live->Close();
    // Reset whatever its value, unlike in BookRewardPanel, which waits for kStimulateReset.
    foundation::DiceGameData::Instance().StimulateNum = 0;
    if (grant) grant();
  });
}

void BookRewardSuitPanel::OnClosed() {
  // Both conditions are needed. This class sets GetSuit only in OnClickAds, so a suit dismissed
  // with the default button does not fly.
  platform::Node* target = ri.isMoveToIcon && GetSuit ? BoardNode(ri.target) : nullptr;
  foundation::UICurrentcyCollect* widget = foundation::UICurrentcyCollect::_instance;
  if (auto* image = target && widget ? Find<platform::ui::Image>("BG/show") : nullptr)
    widget->FlyIconGameObj(*image, *target);
}

}  // namespace collection
