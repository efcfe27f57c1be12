#pragma once
// How a looping tween begins its next loop: from the start again, or by
// playing backwards (yoyo), alternating.
#include <cstdint>

namespace platform::tween {

enum class LoopType : std::uint8_t { Restart, Yoyo };

}  // namespace platform::tween
