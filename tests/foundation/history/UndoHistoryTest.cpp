/*
 * Checks how many steps the undo history keeps and which changes count as a step.
 */
#include "foundation/history/UndoHistory.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

TEST(UndoHistoryTest, KeepsTheNewestHundredSteps) {
  UndoHistory<int> history;
  history.Reset(0);
  for (int i = 1; i <= 130; ++i) ASSERT_TRUE(history.Record(i));
  EXPECT_EQ(history.undoSteps(), UndoHistory<int>::kMaxSteps);
  int last = 130;
  while (const int* state = history.Undo()) last = *state;
  // Recording 1 to 130 on top of 0 passes through 131 states. A hundred steps connect the newest
  // 101 of them, 30 to 130, so undoing stops at 30.
  EXPECT_EQ(last, 30) << "the oldest steps go first";
  EXPECT_EQ(history.redoSteps(), UndoHistory<int>::kMaxSteps);
}

TEST(UndoHistoryTest, AnUnchangedStateIsNoStepAndAmendIsNone) {
  UndoHistory<int> history;
  history.Reset(1);
  EXPECT_FALSE(history.Record(1));
  history.Record(2);
  history.Undo();
  // After the undo the current state is 1 with 2 ahead of it. Amend overwrites the 1 in place, so
  // there is still nothing to undo and redo still leads to 2.
  history.Amend(5);
  EXPECT_EQ(history.current(), 5);
  EXPECT_FALSE(history.CanUndo());
  ASSERT_TRUE(history.CanRedo()) << "amending keeps the redo steps";
  EXPECT_EQ(*history.Redo(), 2);
}

}  // namespace
}  // namespace foundation
