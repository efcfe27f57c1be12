/*
 * Passes control between a routine and the one it awaits through the RoutineEntry they share: a
 * hand-off puts the next frame in leaf, sets handedOff and returns, leaving the resuming to the
 * scheduler's loop. A Routine object owns its frame until it is moved from or released.
 */
#include "platform/routine/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/routine/RoutineEntry.h"
#include "platform/scene/Node.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle caller) noexcept {
  promise_type& child = handle_.promise();
  // Launch sets the entry of the root alone; an awaited routine inherits it here, before its body
  // runs, because FinalAwaiter uses it unchecked.
  child.entry = caller.promise().entry;
  child.caller = caller;
  child.entry->leaf = handle_;
  child.entry->handedOff = true;
}

void Routine::promise_type::FinalAwaiter::await_suspend(coro::coroutine_handle<promise_type> done) noexcept {
  promise_type& promise = done.promise();
  // The awaiting routine goes on; its Routine object frees this frame.
  if (promise.caller) {
    promise.entry->leaf = promise.caller;
    promise.entry->handedOff = true;
    return;
  }
  // With no caller this is the root frame, which stays suspended until the scheduler sees the flag
  // and destroys it.
  promise.entry->finished = true;
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown error";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (entry) LogRoutineError(*entry, what.c_str());
}

void LogRoutineError(const RoutineEntry& entry, const char* what) {
  Node* host = entry.host.get();
  Log::Error("Routine on '" + (host ? host->Path() : std::string("(destroyed)")) + "' ended by an error: " + what);
}

}  // namespace platform
