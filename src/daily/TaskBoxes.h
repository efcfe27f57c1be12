#pragma once
// The task bar's boxes: claiming a reached box gives its items once, and the
// fourth claimed box owns the book's task suit at once.
namespace daily {

// Recounts "TaskGetSum" from the stored claims and counts the task suit as
// unlocked (SuitUnlockNum, "UnlockTaskSuit") the first time it passes three;
// stores the badge count. Returns the claimed boxes.
int SyncTaskClaims();

// Claims box b (1-based) when the done tasks reach it and it is unclaimed:
// stores the claim and its items, queues them for the reward window,
// syncs the claims and broadcasts RewardsChanged. False (and nothing
// changes) otherwise.
bool ClaimTaskBox(int box);

}  // namespace daily
