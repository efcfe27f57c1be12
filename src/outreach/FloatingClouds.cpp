/*
 * Starts one endless up-and-down tween per cloud found and keeps the handles so that Stop can end
 * them.
 */
#include "outreach/FloatingClouds.h"

#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"

namespace outreach {

void FloatingClouds::Start(platform::tween::TweenManager& tweens, platform::Node* parent, const Ranges& ranges) {
  if (!parent) return;
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    // Ranges count from 0 and node names from 1: ranges[0] belongs to "1".
    platform::Node* cloud = parent->Find(std::to_string(i + 1));
    if (!cloud) continue;
    // The distribution includes both ends, hence the - 1: {10, 20} yields 10 to 19. Low must be
    // below high.
    const int target = std::uniform_int_distribution<int>(ranges[i].first, ranges[i].second - 1)(random_);
    const int seconds = std::uniform_int_distribution<int>(1, 2)(random_);
    bobs_.push_back(
        tweens.AnchorPosY(*cloud, float(target), float(seconds)).SetLoops(-1, platform::tween::LoopType::Yoyo).SetDecorative());
  }
}

void FloatingClouds::Stop() {
  for (platform::tween::Tween& bob : bobs_) bob.Kill();
  bobs_.clear();
}

}  // namespace outreach
