#pragma once
// Easing curves: map the linear progress of a tween (0..1) to the progress of
// its value. The back curves overshoot (below 0 or above 1) on purpose.
#include <cstdint>

namespace platform::tween {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
};

float EaseValue(Ease ease, float t);

}  // namespace platform::tween
