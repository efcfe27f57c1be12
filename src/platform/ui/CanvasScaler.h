#pragma once
// Fits the reference layout to the screen. On a canvas node directly under
// the root it centres the node, sizes it to screen / scale and scales it by
// scale, so the layout keeps its reference units on any screen. Screens
// taller than the reference match its width (blended towards its height by
// matchWidthOrHeight); wider screens (tablets, landscape windows) match its
// height and keep the canvas at the reference size, centred, so nothing in
// the layout is stretched sideways.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class Node;
}

namespace platform::ui {

class CanvasScaler : public Behaviour {
 public:
  Vec2 referenceResolution{1080, 1920};
  // 0 matches the width, 1 the height, in between blends them.
  float matchWidthOrHeight = 0;

  float ScaleFor(Vec2 screenSize) const;
  // The scale last applied.
  float scale() const { return scale_; }
  void Apply();

  void Awake() override { Apply(); }
  // Re-applies when the screen size or the settings changed.
  void Update() override;

 private:
  Vec2 appliedScreen_{};
  Vec2 appliedReference_{};
  float appliedMatch_ = -1;
  float scale_ = 1;
};

// Canvas units to screen pixels for a node: the scale of the nearest canvas
// scaler at or above it, 1 when there is none.
float CanvasScaleOf(const Node& node);

}  // namespace platform::ui
