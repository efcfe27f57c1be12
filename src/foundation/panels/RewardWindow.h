#pragma once
// A window that announces a reward: rays turning behind the picture, stars
// twinkling around it, and one of three openings. It closes at once, as
// PanelBase does; what a reward does on close goes in OnClosed.
#include "foundation/helpers/Shine.h"
#include "foundation/panels/PanelBase.h"

namespace platform::ui {
class Image;
}  // namespace platform::ui

namespace foundation {

class RewardWindow : public PanelBase {
 public:
  // Plain: shown at once. Grow: "BG" grows from a flat sliver with a small
  // overshoot. Flash: the shade takes taps at once while the flash "hlhs"
  // swells and fades, then "BG" appears (at once without a flash).
  enum class Opening { Plain, Grow, Flash };

  struct Look {
    const char* rays;
    float degreesPerFrame;
    const char* stars;
    float starFadeSeconds;
    float starSpacingSeconds;
    Opening opening = Opening::Plain;
  };

  static constexpr float kGrowSeconds = 0.3f;
  static constexpr float kFlashScale = 3, kFlashSeconds = 1.0f, kFlashFadeSeconds = 0.5f;

  void Update() override;
  void OpenAnimation() override;

 protected:
  // From Inited: looks up "BG", the rays, the flash and starts the stars.
  void InitRewardWindow(const Look& look);

  platform::Node* BG = nullptr;

 private:
  void Grow();
  void Flash();

  Shine shine_;
  Opening opening_ = Opening::Plain;
  platform::ui::Image* flash_ = nullptr;
};

}  // namespace foundation
