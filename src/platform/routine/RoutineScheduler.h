#pragma once
// Runs routines and timed calls on host nodes. A routine stops when it ends,
// when it is stopped (by handle or with every routine of its host), when its
// host is destroyed, and when its host is inactive in the hierarchy at a step
// (deactivating a node stops what it hosts, as panels and effects expect;
// reactivating does not restart it). A routine is never started on an
// inactive host: that is logged. Timed calls are routines too, so the same
// rules stop them.
//
// The engine calls RunFrame after the behaviours' Update and RunEndOfFrame
// after the tweens and the other per-frame services; timing reads the clock
// given at construction.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/routine/Wait.h"

namespace platform {

class Node;
struct RoutineEntry;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock);
  ~RoutineScheduler();  // frees every routine's frames
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(Node& host, Routine routine);
  // Calls once after `delay` seconds of scaled time.
  RoutineHandle Invoke(Node& host, std::function<void()> call, double delay);
  // Calls after `delay` and then every `interval` seconds of scaled time.
  // Due times are kept exact: a long frame makes every call it covers. An
  // error thrown by a call is logged and the repetition goes on. The interval
  // must be positive.
  RoutineHandle InvokeRepeating(Node& host, std::function<void()> call, double delay, double interval);

  void StopAll(const Node& host);

  // Resumes routines whose frame or time wait is over and makes due calls.
  void RunFrame();
  // Resumes routines waiting for the end of the frame.
  void RunEndOfFrame();

  // Routines started and not ended.
  std::size_t runningCount() const;
  // Wall seconds until some routine can resume: 0 when one waits for a frame
  // or a condition, infinity when none waits (or scaled time stands still).
  // A wait for the end of a frame asks for no frame of its own: a routine
  // that keeps something in order after each frame does not keep a still
  // screen awake.
  double SecondsToNextResume() const;

 private:
  friend class RoutineHandle;
  friend class Wait;
  bool IsRunning(std::uint64_t id) const;
  void Stop(std::uint64_t id);
  RoutineHandle Launch(Node& host, Routine::Handle handle);
  bool Suspend(RoutineEntry& entry, coro::coroutine_handle<> leaf, Wait&& wait);
  bool Due(RoutineEntry& entry);
  void Resume(RoutineEntry& entry);
  void StopEntry(RoutineEntry& entry);
  void Free(RoutineEntry& entry);
  void RemoveFinished();
  static Routine Calls(std::function<void()> call, double due, double interval);

  const Clock& clock_;
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace platform
