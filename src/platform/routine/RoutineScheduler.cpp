/*
 * Keeps a record for each launched routine and drives it from two passes a frame. Launch lists the
 * record and runs the routine to its first wait, Suspend stores that wait with its deadline, and a
 * later pass resumes the routine when the wait is over. Timed calls take the same path through the
 * coroutine Calls. Routine code can call back into the scheduler at any point, so stopping a
 * running entry just leaves a request, Free empties a record without unlisting it, and records are
 * erased after a pass.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/routine/RoutineEntry.h"
#include "platform/scene/Node.h"

namespace platform {

namespace {
// Sums of float frame times miss round numbers by a hair; a wait that is
// due within a microsecond is due, so it does not slip a whole frame.
constexpr double kTimeSlack = 1e-6;

// NaN fails the comparison and becomes 0, like a negative length.
double NonNegative(double seconds) { return seconds > 0 ? seconds : 0; }
}  // namespace

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

// Index loops throughout: freeing frames runs destructors that may start or
// stop routines, which grows the list.
RoutineScheduler::~RoutineScheduler() {
  for (std::size_t i = 0; i < entries_.size(); ++i) Free(*entries_[i]);
}

RoutineHandle RoutineScheduler::Start(Node& host, Routine routine) { return Launch(host, routine.Release()); }

RoutineHandle RoutineScheduler::Invoke(Node& host, std::function<void()> call, double delay) {
  return Launch(host, Calls(std::move(call), clock_.time() + NonNegative(delay), 0).Release());
}

RoutineHandle RoutineScheduler::InvokeRepeating(Node& host, std::function<void()> call, double delay, double interval) {
  // The negated test refuses NaN as well. Calls would take 0 for a single call, and a NaN due time
  // would never compare as reached.
  if (!(interval > 0)) {
    Log::Error("InvokeRepeating on '" + host.Path() + "' needs a positive interval, got " + std::to_string(interval));
    return {};
  }
  return Launch(host, Calls(std::move(call), clock_.time() + NonNegative(delay), interval).Release());
}

Routine RoutineScheduler::Calls(std::function<void()> call, double due, double interval) {
  Wait wait(Wait::Kind::ScaledTimeAt, due);
  wait.alwaysSuspend_ = true;
  co_await wait;
  for (;;) {
    try {
      if (call) call();
    } catch (const std::exception& e) {
      Log::Error(std::string("Timed call failed: ") + e.what());
    } catch (...) {
      Log::Error("Timed call failed: unknown error");
    }
    if (interval <= 0) co_return;
    // Counted from the previous due time rather than the current time, so late frames do not add
    // up to a drift.
    due += interval;
    co_await Wait(Wait::Kind::ScaledTimeAt, due);
  }
}

// Takes ownership of the handle: the frame is either destroyed here or kept as the record's root.
RoutineHandle RoutineScheduler::Launch(Node& host, Routine::Handle handle) {
  if (!handle) return {};
  if (!host.activeInHierarchy()) {
    Log::Warn("Routine not started: its host '" + host.Path() + "' is inactive");
    handle.destroy();
    return {};
  }
  auto owned = std::make_unique<RoutineEntry>();
  RoutineEntry& entry = *owned;
  entry.scheduler = this;
  entry.id = nextId_++;
  entry.host = host.ref();
  entry.root = entry.leaf = handle;
  handle.promise().entry = &entry;
  // The list holds pointers, so the entry reference survives growth while the routine starts
  // others. Freeing leaves the record in place, so its id can still be read below if the routine
  // ends during this first resume.
  entries_.push_back(std::move(owned));
  Resume(entry);
  return RoutineHandle(this, entry.id);
}

// Returns false when the routine should carry on without suspending. The leaf may be an awaited
// routine's frame deep below the root.
bool RoutineScheduler::Suspend(RoutineEntry& entry, coro::coroutine_handle<> leaf, Wait&& wait) {
  entry.leaf = leaf;
  entry.frame = clock_.frameCount();
  switch (wait.kind_) {
    case Wait::Kind::Seconds:
      entry.until = clock_.time() + wait.seconds_;
      break;
    case Wait::Kind::RealSeconds:
      entry.until = clock_.unscaledTime() + wait.seconds_;
      break;
    case Wait::Kind::ScaledTimeAt:
      // A call that stopped its own repetition must suspend even when overdue, since Resume can
      // free the frames only once control is back there.
      entry.until = wait.seconds_;
      // A repeating call that fell behind catches up at once.
      if (!wait.alwaysSuspend_ && !entry.stopRequested && clock_.time() + kTimeSlack >= entry.until) return false;
      break;
    default:
      break;
  }
  entry.wait = std::move(wait);
  return true;
}

bool RoutineScheduler::Due(RoutineEntry& entry) {
  // Keeps a zero-length wait from ending in the frame it began in.
  const bool laterFrame = clock_.frameCount() > entry.frame;
  switch (entry.wait.kind_) {
    case Wait::Kind::NextFrame:
      return laterFrame;
    case Wait::Kind::Seconds:
      return laterFrame && clock_.time() + kTimeSlack >= entry.until;
    case Wait::Kind::RealSeconds:
      return laterFrame && clock_.unscaledTime() + kTimeSlack >= entry.until;
    case Wait::Kind::Until:
      return laterFrame && entry.wait.condition_();
    case Wait::Kind::ScaledTimeAt:
      // No later frame is required, so an Invoke with zero delay made before RunFrame is called in
      // that same frame.
      return clock_.time() + kTimeSlack >= entry.until;
    case Wait::Kind::EndOfFrame:
      return false;
  }
  return false;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
  entry.wait = Wait();  // drops what a condition captured
  entry.running = true;
  // Each pass reads leaf afresh: when A awaits B, the loop resumes A, then B, then A again once B
  // ends, without nesting their resumes.
  do {
    entry.handedOff = false;
    entry.leaf.resume();
  } while (entry.handedOff);
  entry.running = false;
  if (entry.finished || entry.stopRequested) Free(entry);
}

void RoutineScheduler::Free(RoutineEntry& entry) {
  // Both tests are needed: a root that ran to its end has already set finished but still has a
  // frame to destroy.
  if (entry.finished && !entry.root) return;
  entry.finished = true;
  entry.wait = Wait();
  // Taken out first: destroying the frames may run code that stops routines.
  coro::coroutine_handle<> root = std::exchange(entry.root, {});
  entry.leaf = {};
  if (root) root.destroy();
}

void RoutineScheduler::RunFrame() {
  // Routines started during this step wait for the next one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = *entries_[i];
    if (entry.finished || entry.running) continue;
    Node* host = entry.host.get();
    if (!host || !host->activeInHierarchy()) {
      Free(entry);
      continue;
    }
    // A condition runs routine code too: it may stop its own routine.
    bool due = false;
    // While running is set, such a stop just leaves a request; freeing at once would destroy the
    // condition while it executes.
    entry.running = true;
    try {
      due = Due(entry);
    } catch (const std::exception& e) {
      LogRoutineError(entry, e.what());
      // A throwing condition ends its own routine, and the pass goes on to the other entries.
      entry.stopRequested = true;
    } catch (...) {
      LogRoutineError(entry, "unknown error");
      entry.stopRequested = true;
    }
    entry.running = false;
    if (entry.stopRequested)
      Free(entry);
    else if (due)
      Resume(entry);
  }
  RemoveFinished();
}

void RoutineScheduler::RunEndOfFrame() {
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = *entries_[i];
    if (entry.finished || entry.running) continue;
    Node* host = entry.host.get();
    if (!host || !host->activeInHierarchy()) {
      Free(entry);
      continue;
    }
    // A record gets one turn per pass, so a routine that awaits EndOfFrame again when resumed here
    // waits for the next pass.
    if (entry.wait.kind_ == Wait::Kind::EndOfFrame) Resume(entry);
  }
  RemoveFinished();
}

void RoutineScheduler::RemoveFinished() {
  // A running record stays listed because a caller further up the stack still holds a reference to
  // it.
  std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& e) { return e->finished && !e->running; });
}

// Ids are not reused and start at 1, so an erased record or a default handle's 0 matches nothing
// and reads as not running.
bool RoutineScheduler::IsRunning(std::uint64_t id) const {
  for (auto& entry : entries_)
    if (entry->id == id) return !entry->finished && !entry->stopRequested;
  return false;
}

void RoutineScheduler::Stop(std::uint64_t id) {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i]->id == id) {
      StopEntry(*entries_[i]);
      return;
    }
}

void RoutineScheduler::StopAll(const Node& host) {
  // The size is read again at each step, so a routine that a freed frame's destructor starts on
  // this host is stopped too.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i]->host.get() == &host) StopEntry(*entries_[i]);
}

void RoutineScheduler::StopEntry(RoutineEntry& entry) {
  if (entry.running)
    entry.stopRequested = true;  // freed when it next waits
  else
    Free(entry);
}

std::size_t RoutineScheduler::runningCount() const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [](const std::unique_ptr<RoutineEntry>& e) { return !e->finished && !e->stopRequested; });
}

}  // namespace platform

namespace platform {

double RoutineScheduler::SecondsToNextResume() const {
  constexpr double never = std::numeric_limits<double>::infinity();
  const double scale = clock_.timeScale();
  double soonest = never;
  for (const auto& e : entries_) {
    if (e->finished || e->stopRequested) continue;
    double left = 0;
    switch (e->wait.kind_) {
      case Wait::Kind::Seconds:
      case Wait::Kind::ScaledTimeAt:
        // Scaled seconds become wall seconds: 2 left at a time scale of 0.5 take 4.
        left = scale > 0 ? (e->until - clock_.time()) / scale : never;
        break;
      case Wait::Kind::RealSeconds:
        left = e->until - clock_.unscaledTime();
        break;
      case Wait::Kind::EndOfFrame:
        continue;  // it rides along with the next frame that runs
      default:
        // NextFrame and Until need the very next frame, and no other entry can give less than 0.
        return 0;
    }
    // An overdue wait has a negative remainder, which counts as 0.
    soonest = std::min(soonest, std::max(0.0, left));
  }
  return soonest;
}

}  // namespace platform
