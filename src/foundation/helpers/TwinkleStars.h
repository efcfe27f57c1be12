#pragma once
// The twinkle of the reward windows, the board and the lucky box: each
// image under `stars` fades to 0 and back forever, one after another. The
// loop is decoration, so calm motion holds it.
namespace platform {
class Engine;
class Node;
}  // namespace platform

namespace foundation {

void TwinkleStars(platform::Engine& engine, platform::Node* stars, float fadeSeconds, float spacingSeconds);

}  // namespace foundation
