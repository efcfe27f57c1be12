#pragma once
// What a tween's motion is for, which decides how it plays in calm motion:
// mechanics keep their path and timing with the overshoot smoothed out,
// decorative loops hold still and decorative moves go half as far, and a
// window's opening or closing move becomes a fade of its canvas group.
#include <cstdint>

namespace platform::tween {

enum class Motion : std::uint8_t { Mechanic, Decorative, Opening, Closing };

}  // namespace platform::tween
