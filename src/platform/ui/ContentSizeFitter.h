#pragma once
// Sizes its node to the preferred size of the node's layout group along the
// chosen axes (the usual scroll content: a grid or vertical group plus a
// fitter). The layout pass applies it just before the group arranges.
#include "platform/scene/Component.h"

namespace platform::ui {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  bool fits(int axis) const { return (axis == 0 ? horizontalFit : verticalFit) == FitMode::PreferredSize; }
};

}  // namespace platform::ui
