#pragma once
// The sky-fall gift box: a full-screen panel, over the room, that lets taps
// through to it except on the box "Air", which drops from above the top
// edge to the height of "Target" in 10 s, then waits 40 s above the screen
// and drops again. A tap on the falling box grants the first gift-box suit
// not yet owned and announces it in "BookRewardSuitPanel"; once every suit
// is owned the panel closes. The gift is free: "SuitPanel" (the advert
// offer) stays hidden.
#include <vector>

#include "foundation/helpers/Shine.h"
#include "foundation/panels/PanelBase.h"
#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"

namespace platform {
class CanvasGroup;
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace daily {

class AirPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "AirPanel";
  static constexpr float kFallSeconds = 10;
  static constexpr float kWaitSeconds = 40;
  static constexpr float kStarFadeSeconds = 0.5f;
  static constexpr float kStarSpacingSeconds = 0.3f;
  static constexpr float kShineDegreesPerFrame = -1;
  static constexpr int kAllOwnedText = 10071;
  static constexpr int kYesText = 10016;
  static constexpr int kAdsText = 10253;

  void OnInit() override;
  void Inited() override;
  void Update() override;
  void OnDestroy() override;

  // Back above the top edge; the next fall starts kWaitSeconds later.
  void ResetAir();
  void OnClickAirButton();

  bool falling() const { return falling_; }

  platform::Node* air = nullptr;
  platform::Node* target = nullptr;
  platform::Vec2 oldPos;
  std::vector<int> kachaPool;
  int ran = 0;
  platform::CanvasGroup* SuitPanel = nullptr;
  platform::ui::Image* show = nullptr;
  platform::ui::Text* des = nullptr;
  int testAB = 1;
  int AdsseeNum = 0;

 private:
  void Fall(float delay);

  platform::tween::Sequence drop_;
  bool falling_ = false;
  foundation::Shine shine_;
};

}  // namespace daily
