#pragma once
// The rating windows' clouds: each bobs its anchored Y to a random target
// and back without end, over 1 or 2 s. Stop kills every bob.
#include <array>
#include <random>
#include <utility>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {
class Node;
namespace tween {
class TweenManager;
}
}  // namespace platform

namespace outreach {

class FloatingClouds {
 public:
  // Target ranges [low, high) of clouds "1" … "5" under parent.
  using Ranges = std::array<std::pair<int, int>, 5>;

  void Start(platform::tween::TweenManager& tweens, platform::Node* parent, const Ranges& ranges);
  void Stop();

 private:
  std::vector<platform::tween::Tween> bobs_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace outreach
