/*
 * Checks that resetting all run caches returns a kind's shared instance to its defaults, even when
 * that kind was reset singly before.
 */
#include <gtest/gtest.h>

#include "foundation/core/RunCache.h"
#include "foundation/rewards/RewardQueue.h"

namespace {

struct Tally : foundation::RunCache<Tally> {
  int value = 0;
};

TEST(RunCache, ResetAllEmptiesEveryKindCreatedSoFar) {
  Tally::Instance().value = 3;
  foundation::RewardQueue::Instance().CacheReward.push({2, 20207});
  // There is one object per kind, or the value set above could sit in another copy.
  EXPECT_EQ(&Tally::Instance(), &Tally::Instance());

  foundation::RunCaches::ResetAll();
  EXPECT_EQ(Tally::Instance().value, 0);
  EXPECT_TRUE(foundation::RewardQueue::Instance().CacheReward.empty());

  // A kind dropped on its own is remembered still.
  Tally::Reset();
  Tally::Instance().value = 5;
  foundation::RunCaches::ResetAll();
  EXPECT_EQ(Tally::Instance().value, 0);
}

}  // namespace
