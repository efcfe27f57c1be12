#pragma once
// Pieces the reward windows share: their twinkling stars and where on the
// dice board a reward picture flies to.
#include <string>

namespace platform {
class Engine;
class Node;
}  // namespace platform

namespace collection {

// Fades each image under `stars` to 0 and back forever, one after another.
void TwinkleStars(platform::Engine& engine, platform::Node* stars, float fadeSeconds, float spacingSeconds);
// The node at `path` under the live dice board, or null.
platform::Node* BoardNode(const std::string& path);

}  // namespace collection
