/*
 * Builds waits and hands them to the scheduler when awaited. A wait holds just a kind, a length
 * and a condition; await_suspend finds the entry through the promise and moves the wait into it,
 * where Suspend turns lengths into deadlines.
 */
#include "platform/routine/Wait.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/routine/RoutineEntry.h"
#include "platform/routine/RoutineScheduler.h"

namespace platform {

// An error thrown by the condition here surfaces at the co_await, inside the routine.
bool Wait::await_ready() { return kind_ == Kind::Until && (!condition_ || condition_()); }

bool Wait::await_suspend(Routine::Handle routine) {
  RoutineEntry& entry = *routine.promise().entry;
  return entry.scheduler->Suspend(entry, routine, std::move(*this));
}

namespace {
double NonNegative(double seconds) { return seconds > 0 ? seconds : 0; }  // NaN too
}  // namespace

Wait NextFrame() { return Wait(Wait::Kind::NextFrame, 0); }
Wait Seconds(double seconds) { return Wait(Wait::Kind::Seconds, NonNegative(seconds)); }
Wait RealSeconds(double seconds) { return Wait(Wait::Kind::RealSeconds, NonNegative(seconds)); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame, 0); }

Wait Until(std::function<bool()> condition) {
  if (!condition) Log::Error("Until was given no condition; the routine does not wait");
  Wait wait(Wait::Kind::Until, 0);
  wait.condition_ = std::move(condition);
  return wait;
}

}  // namespace platform
