#pragma once
// The word collection's day: its goals' progress and states, the letters and
// the composed mark belong to one calendar day. Run at start-up, when the
// game comes back to the front and when the collection opens, so a run left
// open past midnight starts the new day too.
namespace foundation {

inline constexpr int kWordGoalCount = 7;

// Clears the day's collection and stamps today when the stamp
// ("CollectNewDay") is from an earlier day, missing or damaged. True when it
// reset.
bool ResetWordCollectionIfNewDay();

}  // namespace foundation
