#pragma once
// A routine: a coroutine that runs on the main thread across frames. Write it
// as a function returning Routine that co_awaits waits (Wait.h) or other
// routines, and hand it to RoutineScheduler::Start to run it on a host node.
// A Routine that is never started is freed without running.
#include "platform/routine/Coroutine.h"
#include <utility>

namespace platform {

struct RoutineEntry;

class Routine {
 public:
  struct promise_type {
    // The scheduler's record of the started routine this frame belongs to.
    RoutineEntry* entry = nullptr;
    // The routine awaiting this one, when it was awaited rather than started.
    coro::coroutine_handle<promise_type> caller;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(coro::coroutine_handle<promise_type> done) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    // Logs the error; the routine ends and whoever awaited it goes on.
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it at once as part of the awaiting one (same
  // host, stopped together) and resumes the caller when it ends. Either
  // hand-off returns to the scheduler, which resumes the next frame: no
  // frame runs inside another, so no tail calls are needed (the web has
  // them only behind a flag that older phones refuse).
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle caller) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

}  // namespace platform
