#pragma once
// Announces a suit. Opened with PanelArgs{RewardInfo}. When the reward
// carries a callBack (the suit is not granted yet), "BG/YesButton" offers
// a rewarded advert: watching it closes the window and runs the callBack,
// even when the window went away while the advert played. Once the advert
// was started, closing flies the suit's picture to the board's `target`.
#include "foundation/panels/RewardWindow.h"
#include "foundation/rewards/RewardInfo.h"

namespace platform {
class Node;
namespace ui {
class Text;
}
}  // namespace platform

namespace collection {

class BookRewardSuitPanel : public foundation::RewardWindow {
 public:
  static constexpr const char* kName = "BookRewardSuitPanel";
  static constexpr int kGreatId = 10016;
  static constexpr int kNewSuitId = 10223;
  static constexpr int kWatchId = 10034;
  static constexpr int kWatchOneMoreId = 11142;
  static constexpr int kLaterId = 10912;
  static constexpr float kShineDegreesPerFrame = -1;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;
  void OnClosed() override;

  void OnClickAds();

  platform::Node* AdsButton = nullptr;
  platform::ui::Text* AdsButtonText = nullptr;
  platform::ui::Text* defaultText = nullptr;
  foundation::RewardInfo ri;
  bool GetSuit = false;
};

}  // namespace collection
