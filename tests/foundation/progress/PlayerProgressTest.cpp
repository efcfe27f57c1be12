/*
 * Checks that a fresh PlayerProgress starts on save slot 0 and returns one and the same GameData
 * object, with resets around it.
 */
#include "foundation/progress/PlayerProgress.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerProgress, StartsOnNoSaveSlotAndCreatesTheProgressRecordOnce) {
  foundation::PlayerProgress::Reset();
  foundation::PlayerProgress& progress = foundation::PlayerProgress::Instance();
  EXPECT_EQ(progress.currentSaveID, 0);
  EXPECT_EQ(&progress.GameData(), &progress.GameData());
  foundation::PlayerProgress::Reset();
}

}  // namespace
