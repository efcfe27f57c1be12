#pragma once
// Announces a reward already granted (a wheel payout, gold paid in place of
// an item or suit, word-collection rewards): a picture, an amount and a
// line of text, with the gold balance kept current. Opened with
// PanelArgs{TurnRewardType}. It opens with a flash, then shows its body.
#include "foundation/panels/PanelBase.h"

namespace platform {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace wheelwish {

class TurnRewardPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "TurnRewardPanel";
  static constexpr float kShineDegreesPerFrame = -2;
  static constexpr float kFlashScale = 3;
  static constexpr float kFlashSeconds = 1.0f;
  static constexpr float kFlashFadeSeconds = 0.5f;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;
  void Update() override;
  void OpenAnimation() override;
  void OnDestroy() override;

  void OnGoldChange(int value);

  platform::ui::Image* showImage = nullptr;
  platform::ui::Image* hlhs = nullptr;
  platform::Node* rota = nullptr;
  platform::Node* BG = nullptr;
  bool IsGold = false;
  platform::ui::Text* goldText = nullptr;
  int GoldNum = 0;
};

}  // namespace wheelwish
