#pragma once
// The rays behind a reward picture: the node turns by a fixed angle every
// frame (per frame, not per second, so a slow frame turns it less). The
// node belongs to the panel's template, which outlives the shine.
namespace platform {
class Node;
}  // namespace platform

namespace foundation {

class Shine {
 public:
  Shine() = default;
  Shine(platform::Node* rays, float degreesPerFrame) : rays_(rays), degreesPerFrame_(degreesPerFrame) {}

  // One frame's turn; nothing without rays.
  void Turn() const;

 private:
  platform::Node* rays_ = nullptr;
  float degreesPerFrame_ = 0;
};

}  // namespace foundation
