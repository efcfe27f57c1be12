#pragma once
// Announces a reward already granted (a wheel payout, gold paid in place of
// an item or suit, word-collection rewards): a picture, an amount and a
// line of text, with the gold balance kept current. Opened with
// PanelArgs{TurnRewardType}. It opens with a flash, then shows its body.
#include "foundation/panels/RewardWindow.h"

namespace platform {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace wheelwish {

class TurnRewardPanel : public foundation::RewardWindow {
 public:
  static constexpr const char* kName = "TurnRewardPanel";
  static constexpr float kShineDegreesPerFrame = -2;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;
  void OnDestroy() override;

  void OnGoldChange(int value);

  platform::ui::Image* showImage = nullptr;
  bool IsGold = false;
  platform::ui::Text* goldText = nullptr;
  int GoldNum = 0;
};

}  // namespace wheelwish
