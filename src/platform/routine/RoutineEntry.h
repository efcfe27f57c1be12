#pragma once
// The scheduler's record of one started routine: its host, the coroutine
// frames, and what the innermost awaiting frame waits for. Internal to the
// routine folder.
#include "platform/routine/Coroutine.h"
#include <cstdint>

#include "platform/routine/Wait.h"
#include "platform/scene/NodeRef.h"

namespace platform {

class RoutineScheduler;

struct RoutineEntry {
  RoutineScheduler* scheduler = nullptr;
  std::uint64_t id = 0;
  NodeRef host;
  // The outermost frame (owns the awaited ones) and the one to resume.
  coro::coroutine_handle<> root;
  coro::coroutine_handle<> leaf;
  Wait wait;
  double until = 0;         // for timed waits, in the wait's own time
  std::uint64_t frame = 0;  // frame count when the wait began
  bool running = false;     // a frame of this routine is on the stack
  // The last resume ended in a hand-off to leaf (an awaited routine began,
  // or one ended and its caller goes on) rather than in a wait.
  bool handedOff = false;
  bool stopRequested = false;
  bool finished = false;  // frames freed; the record goes at the next step
};

}  // namespace platform

namespace platform {
// Logs an error that ended a routine, naming its host.
void LogRoutineError(const RoutineEntry& entry, const char* what);
}  // namespace platform
