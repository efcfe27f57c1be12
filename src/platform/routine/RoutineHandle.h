#pragma once
// The caller's handle on a started routine or invoke: small, copyable, and
// safe to use after the routine ended (it then reports not running and Stop
// does nothing). It must not outlive its scheduler, which the engine keeps
// for the whole run.
#include <cstdint>

namespace platform {

class RoutineScheduler;

class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool running() const;
  explicit operator bool() const { return running(); }
  // Stops the routine: its frames are freed at once, or, when it is the one
  // running now, at its next wait.
  void Stop() const;

 private:
  friend class RoutineScheduler;
  RoutineHandle(RoutineScheduler* scheduler, std::uint64_t id) : scheduler_(scheduler), id_(id) {}

  RoutineScheduler* scheduler_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace platform
