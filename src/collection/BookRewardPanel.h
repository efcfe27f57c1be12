#pragma once
// Announces a reward with a picture, an amount and a line of text (gold of
// book adverts, dice-board prizes). Opened with PanelArgs{RewardInfo}. On
// close a gold reward bursts coins to the board's gold counter and a
// reward with isMoveToIcon flies its picture to the board's `target`.
#include "foundation/panels/RewardWindow.h"
#include "foundation/rewards/RewardInfo.h"

namespace platform {
class Node;
namespace ui {
class Text;
}
}  // namespace platform

namespace collection {

class BookRewardPanel : public foundation::RewardWindow {
 public:
  static constexpr const char* kName = "BookRewardPanel";
  static constexpr int kCoins = 10;
  static constexpr int kStimulateReset = 5;
  static constexpr float kShineDegreesPerFrame = -1;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;
  void OnClosed() override;

  platform::Node* AdsButton = nullptr;
  platform::Node* DefaultButton = nullptr;
  platform::ui::Text* AdsButtonText = nullptr;
  platform::ui::Text* defaultText = nullptr;
  foundation::RewardInfo ri;

 private:
  void CloseWithDefault();
};

}  // namespace collection
