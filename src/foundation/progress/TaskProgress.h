#pragma once
// The daily tasks' stored marks, read the same way by the task window and
// the room's badge: a task is done once its mark reaches 1 (the come-back
// counter keeps rising), and each reached box stays claimable until claimed.
namespace foundation {

// "TaskNO" + id is at least 1.
bool IsTaskDone(int taskId);
// Done tasks among ids 1 .. taskCount.
int DoneTaskCount(int taskCount);
// Rows of "tasklist", read from the tables each call.
int TaskRowCount();
// Boxes of the bar: the global entries "task1", "task2", … without a gap.
int TaskBoxCount();
// "TaskUnlock" + box is 1.
bool IsTaskBoxClaimed(int box);
// Claimed boxes among 1 .. TaskBoxCount().
int ClaimedTaskBoxes();
// Boxes reached by the done tasks and not yet claimed.
int UnclaimedTaskBoxes();

}  // namespace foundation
