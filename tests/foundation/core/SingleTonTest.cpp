/*
 * Checks that Instance returns one lasting object until Reset; the resets at both ends keep its
 * state from leaking between tests.
 */
#include <gtest/gtest.h>

#include "foundation/core/SingleTon.h"

namespace {

struct Counter : foundation::SingleTon<Counter> {
  int value = 0;
};

TEST(SingleTon, CreatesOnceAndResetGivesAFreshObject) {
  Counter::Reset();
  Counter& first = Counter::Instance();
  first.value = 7;
  EXPECT_EQ(&Counter::Instance(), &first);
  EXPECT_EQ(Counter::Instance().value, 7);
  Counter::Reset();
  EXPECT_EQ(Counter::Instance().value, 0);
  Counter::Reset();
}

}  // namespace
