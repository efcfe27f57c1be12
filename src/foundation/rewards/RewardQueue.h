#pragma once
// Won items waiting for the advert-reward window: the sign-in and the task
// boxes queue them, the window shows them one after the other.
#include <queue>

#include "foundation/core/RunCache.h"
#include "foundation/rewards/CacheRewardClass.h"

namespace foundation {

struct RewardQueue : RunCache<RewardQueue> {
  std::queue<CacheRewardClass> CacheReward;  // first in, first shown
};

}  // namespace foundation
