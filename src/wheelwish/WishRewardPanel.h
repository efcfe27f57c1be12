#pragma once
// Shows the dress item a wish has just won, in the common ("BG/Type2") or
// the rare ("BG/Type3") frame, with the gold counter. The item is already
// recorded as won. Opened with four ints: the item's category, its id, 0 and
// the frame kind (2 common, 3 rare).
#include "foundation/panels/RewardWindow.h"

namespace platform {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace wheelwish {

class WishRewardPanel : public foundation::RewardWindow {
 public:
  static constexpr const char* kName = "WishRewardPanel";
  static constexpr int kTitleId = 10054;
  static constexpr int kCollectId = 10066;
  static constexpr float kShineDegreesPerFrame = -2.0f;
  static constexpr float kStarFadeSeconds = 0.3f;
  static constexpr float kStarSpacingSeconds = 0.3f;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;
  // Also runs when the scene goes down without a close.
  void OnDestroy() override;

  void OnGoldChange(int gold);

  platform::ui::Image* showImage = nullptr;
  bool IsGold = false;
  bool IsDress = false;
  platform::ui::Text* goldText = nullptr;
};

}  // namespace wheelwish
