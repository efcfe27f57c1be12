#pragma once
// What a routine waits for: `co_await NextFrame()`, `Seconds(s)` (scaled
// time), `RealSeconds(s)` (unscaled time), `EndOfFrame()` or `Until(pred)`.
// Every wait but a satisfied Until resumes no earlier than a later step of
// the scheduler: NextFrame and the timed waits in the next frame or after,
// EndOfFrame in this frame's end-of-frame step.
#include "platform/routine/Coroutine.h"
#include <functional>

#include "platform/routine/Routine.h"

namespace platform {

class Wait {
 public:
  bool await_ready();
  bool await_suspend(Routine::Handle routine);
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  friend struct RoutineEntry;
  friend Wait NextFrame();
  friend Wait Seconds(double seconds);
  friend Wait RealSeconds(double seconds);
  friend Wait EndOfFrame();
  friend Wait Until(std::function<bool()> condition);
  enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Until, ScaledTimeAt };
  Wait() = default;
  Wait(Kind kind, double seconds) : kind_(kind), seconds_(seconds) {}

  Kind kind_ = Kind::NextFrame;
  double seconds_ = 0;
  // ScaledTimeAt only: suspend even when the time has come (first wait of an
  // invoke, so that Invoke never calls back from inside itself).
  bool alwaysSuspend_ = false;
  std::function<bool()> condition_;
};

Wait NextFrame();
// Negative or NaN lengths count as zero (the next frame).
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait EndOfFrame();
// Checked at once and then once per frame; a null condition is logged and
// does not wait.
Wait Until(std::function<bool()> condition);

}  // namespace platform
