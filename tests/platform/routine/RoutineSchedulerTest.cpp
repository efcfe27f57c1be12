/*
 * Checks when coroutines and timed calls run, in what order, and when their frames are freed, all
 * on a manual clock that moves 0.1 s a frame. Start runs a routine at once up to its first wait;
 * later steps come from RunFrame and RunEndOfFrame, which the fixture's Frame calls in engine
 * order. Small coroutines record frame numbers or count steps, so most expectations are exact
 * frame counts. The fixture also collects log lines, because errors in routines are reported there
 * and do not reach the caller. Timings depend on whether a routine was started before or after the
 * first frame.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

// Marks when a routine's frame is freed.
struct FrameProbe {
  bool* freed;
  // The probe is a local of the coroutine, so this runs when the frame is destroyed, even if the
  // routine is suspended and never reaches its end.
  ~FrameProbe() { *freed = true; }
};

class Routines : public ::testing::Test {
 protected:
  // Collects log lines with a one-letter level in front, so a test can check level and text in one
  // comparison.
  Routines() {
    previousSink_ = Log::SetSink([this](LogLevel level, std::string_view text) {
      logs.push_back(std::string(level == LogLevel::Error     ? "E:"
                                 : level == LogLevel::Warning ? "W:"
                                                              : "I:") +
                     std::string(text));
    });
    host = scene.root().AddChild("Host");
  }
  // The sink writes to logs through this, so it is replaced here, before the members are
  // destroyed.
  ~Routines() override { Log::SetSink(previousSink_); }

  // One frame in engine order: clock, updates, routines, ..., end of frame.
  void Frame() {
    // The order matters. The clock moves first so that waits see the new time, and updates come
    // before the routines so that a condition they make true is seen in the same frame. Destroyed
    // nodes are flushed last and so live through their final routine step.
    clock.BeginFrame();
    if (onUpdate) onUpdate();
    scheduler.RunFrame();
    scheduler.RunEndOfFrame();
    scene.FlushDestroys();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // The scheduler is built on clock, so clock must stay above it. It is also destroyed before the
  // scene that holds its hosts.
  Clock clock{Clock::Mode::Manual, 0.1};
  Scene scene;
  RoutineScheduler scheduler{clock};
  Node* host = nullptr;
  std::function<void()> onUpdate;
  std::vector<std::string> logs;

 private:
  Log::Sink previousSink_;
};

// Records the frame in which the wait ended. The wait and the pointers are parameters, so they are
// kept in the coroutine's frame across the suspension.
Routine WaitThenMark(Wait wait, std::uint64_t* resumedAt, const Clock* clock) {
  co_await std::move(wait);
  *resumedAt = clock->frameCount();
}

struct WaitCase {
  const char* name;
  // A function rather than a Wait, so that the wait is made only when its case runs.
  std::function<Wait()> wait;
  float timeScale;
  std::uint64_t resumeFrame;  // 0: still waiting after 100 frames
};

}  // namespace

// Every wait starts during frame 1's updates; the manual step is 0.1 s.
TEST_F(Routines, EachWaitResumesOnItsFrame) {
  // Started in frame 1, 0.5 s takes five steps of 0.1 and ends in frame 6. At double speed a step
  // is 0.2, so three steps pass it, in frame 4. Real seconds ignore the time scale, and the end of
  // the frame comes within frame 1 itself.
  const WaitCase cases[] = {
      {"next frame", [] { return NextFrame(); }, 1, 2},
      {"zero seconds waits a frame", [] { return Seconds(0); }, 1, 2},
      {"negative seconds count as zero", [] { return Seconds(-3); }, 1, 2},
      {"seconds", [] { return Seconds(0.5); }, 1, 6},
      {"seconds at double speed", [] { return Seconds(0.5); }, 2, 4},
      {"seconds when paused", [] { return Seconds(0.5); }, 0, 0},
      {"real seconds", [] { return RealSeconds(0.5); }, 1, 6},
      {"real seconds at double speed", [] { return RealSeconds(0.5); }, 2, 6},
      {"real seconds when paused", [] { return RealSeconds(0.5); }, 0, 6},
      {"end of frame", [] { return EndOfFrame(); }, 1, 1},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new clock for each case starts the frame count afresh, so the expected frames are absolute
    // numbers.
    Clock fresh{Clock::Mode::Manual, 0.1};
    RoutineScheduler routines{fresh};
    fresh.SetTimeScale(c.timeScale);
    fresh.BeginFrame();
    std::uint64_t resumedAt = 0;
    routines.Start(*host, WaitThenMark(c.wait(), &resumedAt, &fresh));
    // The routine step of the starting frame must not resume anything, not even a wait of zero
    // seconds.
    routines.RunFrame();
    EXPECT_EQ(resumedAt, 0u) << "resumed before the end of its first frame";
    routines.RunEndOfFrame();
    for (int i = 0; i < 100 && resumedAt == 0; ++i) {
      fresh.BeginFrame();
      routines.RunFrame();
      routines.RunEndOfFrame();
    }
    EXPECT_EQ(resumedAt, c.resumeFrame);
  }
}

TEST_F(Routines, UntilChecksAtOnceThenEachFrame) {
  int updates = 0;
  onUpdate = [&] { ++updates; };
  std::uint64_t at = 0;
  // Started before any frame, with updates at 0, so the check made at once fails. The third update
  // makes it true, and the routine step of that same frame sees it.
  scheduler.Start(*host, WaitThenMark(Until([&] { return updates >= 3; }), &at, &clock));
  Frames(5);
  EXPECT_EQ(at, 3u);

  // A condition already true does not suspend.
  std::uint64_t now = 99;
  scheduler.Start(*host, WaitThenMark(Until([] { return true; }), &now, &clock));
  EXPECT_EQ(now, clock.frameCount());

  std::uint64_t none = 99;
  // An empty condition logs an error and counts as already true, so the routine goes on instead of
  // waiting for good.
  scheduler.Start(*host, WaitThenMark(Until(nullptr), &none, &clock));
  EXPECT_EQ(none, clock.frameCount());
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].substr(0, 2), "E:");
}

TEST_F(Routines, AConditionThatThrowsOrStopsItsRoutineEndsIt) {
  std::uint64_t at = 0;
  int checks = 0;
  scheduler.Start(*host, WaitThenMark(Until([&]() -> bool {
                                        // The first check happens inside Start and the second in
                                        // frame 1, where it throws. The count staying at 2 shows
                                        // that the condition is not called again.
                                        if (++checks == 2) throw std::runtime_error("bad condition");
                                        return false;
                                      }),
                                      &at, &clock));
  std::uint64_t stoppedAt = 0;
  RoutineHandle stopper;
  stopper = scheduler.Start(*host, WaitThenMark(Until([&] {
                                                  // The first check runs inside Start, before stopper
                                                  // has been assigned, so it must not use the handle
                                                  // yet. At frame 0 it just returns false.
                                                  if (clock.frameCount() == 0) return false;
                                                  stopper.Stop();
                                                  // Returning true after the stop must not resume the
                                                  // routine: the stop wins, and stoppedAt stays 0.
                                                  return true;
                                                }),
                                                &stoppedAt, &clock));
  Frames(3);
  EXPECT_EQ(at, 0u);
  EXPECT_EQ(stoppedAt, 0u);
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(scheduler.runningCount(), 0u);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0], "E:Routine on 'Host' ended by an error: bad condition");
}

namespace {
// Runs to its first wait as soon as it is awaited, then ends two frames later, either normally or
// by throwing.
Routine Child(std::vector<std::string>* log, const Clock* clock, bool fail) {
  log->push_back("child start " + std::to_string(clock->frameCount()));
  co_await NextFrame();
  co_await NextFrame();
  if (fail) throw std::runtime_error("bad child");
  log->push_back("child end " + std::to_string(clock->frameCount()));
}

// Adds a second level, so that the end of a child has to pass through a caller that is itself
// being awaited.
Routine Middle(std::vector<std::string>* log, const Clock* clock) {
  co_await Child(log, clock, false);
  log->push_back("middle end " + std::to_string(clock->frameCount()));
}

Routine Parent(std::vector<std::string>* log, const Clock* clock, bool childFails) {
  log->push_back("parent start");
  co_await Middle(log, clock);
  co_await Child(log, clock, childFails);
  log->push_back("parent end " + std::to_string(clock->frameCount()));
}
}  // namespace

TEST_F(Routines, NestedAwaitsResumeTheCallerWhenTheyEnd) {
  std::vector<std::string> log;
  Frame();
  RoutineHandle h = scheduler.Start(*host, Parent(&log, &clock, false));
  // Handing over costs no frame. The first child ends in frame 3, and in that frame the middle
  // routine ends and the second child starts, which then ends in frame 5 together with the parent.
  Frames(5);
  const std::vector<std::string> expected = {"parent start",  "child start 1", "child end 3", "middle end 3",
                                             "child start 3", "child end 5",   "parent end 5"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(h.running());
  EXPECT_EQ(scheduler.runningCount(), 0u);
}

TEST_F(Routines, AnErrorEndsOnlyTheRoutineThatThrewAndIsLogged) {
  std::vector<std::string> log;
  Frame();
  scheduler.Start(*host, Parent(&log, &clock, true));
  std::uint64_t other = 0;
  // The other host's routine starts in frame 1 and waits six steps, so it must end in frame 7,
  // whatever failed in frame 5.
  scheduler.Start(*scene.root().AddChild("Other"), WaitThenMark(Seconds(0.6), &other, &clock));
  Frames(7);
  EXPECT_EQ(log.back(), "parent end 5");  // the caller went on
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0], "E:Routine on 'Host' ended by an error: bad child");
  EXPECT_EQ(other, 7u);
}

namespace {
// Counts before it waits, so the run up to the first wait, inside Start, is already one step.
Routine Forever(bool* freed, int* steps) {
  FrameProbe probe{freed};
  for (;;) {
    ++*steps;
    co_await NextFrame();
  }
}

Routine ForeverNested(bool* outerFreed, bool* innerFreed, int* steps) {
  FrameProbe probe{outerFreed};
  co_await Forever(innerFreed, steps);
}
}  // namespace

TEST_F(Routines, StopFreesTheFramesAtOnce) {
  bool outer = false, inner = false;
  int steps = 0;
  RoutineHandle h = scheduler.Start(*host, ForeverNested(&outer, &inner, &steps));
  Frames(3);
  EXPECT_TRUE(h.running());
  // One step from Start and one from each of the three frames.
  EXPECT_EQ(steps, 4);
  h.Stop();
  // Checked with no frame in between, so Stop itself must free both the outer coroutine and the
  // one it awaits.
  EXPECT_TRUE(outer);
  EXPECT_TRUE(inner);
  EXPECT_FALSE(h.running());
  Frames(2);
  EXPECT_EQ(steps, 4);
  h.Stop();  // harmless once ended
}

TEST_F(Routines, StopAllStopsOnlyThatHostsRoutinesAndCalls) {
  Node* other = scene.root().AddChild("Other");
  bool a = false, b = false, c = false;
  int steps = 0, calls = 0;
  scheduler.Start(*host, Forever(&a, &steps));
  scheduler.Start(*host, Forever(&b, &steps));
  scheduler.InvokeRepeating(
      *host, [&] { ++calls; }, 0, 0.1);
  RoutineHandle kept = scheduler.Start(*other, Forever(&c, &steps));
  Frame();
  // Ends the coroutines of this host and its repeating call alike, and leaves the other host's
  // routine running.
  scheduler.StopAll(*host);
  EXPECT_TRUE(a);
  EXPECT_TRUE(b);
  EXPECT_FALSE(c);
  EXPECT_TRUE(kept.running());
  // Read after the stop, so that a call made in the next three frames would show as a difference.
  int callsBefore = calls;
  Frames(3);
  EXPECT_EQ(calls, callsBefore);
}

TEST_F(Routines, HostDestroyedOrDeactivatedStopsItsRoutines) {
  struct Case {
    const char* name;
    std::function<void(Node&)> end;
    // Start and the first frame make two steps. Destroy takes effect at the end of the frame,
    // which allows a third, while deactivating the host or its parent stops the routine before its
    // next step.
    int steps;  // a destroyed node lives to the end of its frame
  } cases[] = {
      {"destroyed", [](Node& n) { n.Destroy(); }, 3},
      {"deactivated", [](Node& n) { n.SetActive(false); }, 2},
      {"parent deactivated", [](Node& n) { n.parent()->SetActive(false); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = scene.root().AddChild("Parent");
    Node* h = parent->AddChild("H");
    bool freed = false;
    int steps = 0;
    RoutineHandle handle = scheduler.Start(*h, Forever(&freed, &steps));
    Frame();
    c.end(*h);
    Frames(2);
    EXPECT_TRUE(freed);
    EXPECT_EQ(steps, c.steps);
    EXPECT_FALSE(handle.running());
    // Coming back does not restart it.
    parent->SetActive(true);
    // A destroyed host is gone by now, so h is used only if the tree still holds it under that
    // path.
    if (h == scene.root().Find("Parent/H")) h->SetActive(true);
    Frame();
    EXPECT_EQ(steps, c.steps);
    // Clears the tree for the next case, which adds nodes of the same names and looks them up by
    // path.
    parent->Destroy();
    Frame();
  }
}

TEST_F(Routines, AnInactiveHostStartsNothing) {
  host->SetActive(false);
  bool freed = false;
  int steps = 0;
  RoutineHandle h = scheduler.Start(*host, Forever(&freed, &steps));
  EXPECT_FALSE(h.running());
  // The body does not run even up to its first wait, which Start would otherwise do at once.
  EXPECT_EQ(steps, 0);  // and its frame is freed, which the leak checker sees
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0], "W:Routine not started: its host 'Host' is inactive");
}

namespace {
// Takes a pointer to the handle because the handle is assigned only after Start returns. The first
// wait makes sure that has happened before Stop is called.
Routine StopsItself(RoutineHandle* self, int* after) {
  co_await NextFrame();
  self->Stop();
  ++*after;  // still runs up to the next wait
  co_await NextFrame();
  ++*after;
}
}  // namespace

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
  RoutineHandle self;
  int after = 0;
  self = scheduler.Start(*host, StopsItself(&self, &after));
  Frames(3);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(self.running());
}

namespace {
Routine StartsAnother(RoutineScheduler* s, Node* host, std::uint64_t* at, const Clock* clock) {
  co_await NextFrame();
  s->Start(*host, WaitThenMark(NextFrame(), at, clock));
}
}  // namespace

// The inner routine starts inside frame 1's routine step. Its NextFrame must not be met by that
// same step, so it resumes in frame 2.
TEST_F(Routines, ARoutineStartedDuringTheStepWaitsForTheNextFrame) {
  std::uint64_t at = 0;
  scheduler.Start(*host, StartsAnother(&scheduler, host, &at, &clock));
  Frame();
  EXPECT_EQ(at, 0u);
  Frame();
  EXPECT_EQ(at, 2u);
}

TEST_F(Routines, InvokeCallsOnceAfterItsDelay) {
  std::vector<std::uint64_t> at;
  Frame();
  // Called in frame 1, so 0.3 s is three steps and the call comes in frame 4. The further frames
  // show that it does not repeat.
  scheduler.Invoke(
      *host, [&] { at.push_back(clock.frameCount()); }, 0.3);
  EXPECT_TRUE(at.empty());
  Frames(6);
  EXPECT_EQ(at, (std::vector<std::uint64_t>{4}));

  // No delay: the same frame's step, never from inside Invoke.
  at.clear();
  // The frame is driven by hand here, so that the call is made between the clock's move and the
  // routine step.
  clock.BeginFrame();
  scheduler.Invoke(
      *host, [&] { at.push_back(clock.frameCount()); }, 0);
  EXPECT_TRUE(at.empty());
  scheduler.RunFrame();
  EXPECT_EQ(at, (std::vector<std::uint64_t>{clock.frameCount()}));
}

// Due times are counted from the start and not from the last call, so a late frame does not shift
// the ones after it.
TEST_F(Routines, InvokeRepeatingKeepsExactDueTimes) {
  struct Case {
    const char* name;
    double step, delay, interval;
    int frames;
    std::vector<double> callTimes;  // the clock's time at each call
  } cases[] = {
      {"every half second", 0.1, 0.3, 0.5, 14, {0.4, 0.9, 1.4}},
      {"first call at once", 0.1, 0, 1.0, 21, {0.1, 1.1, 2.1}},
      // Frames of 0.25 s against a 0.1 s interval: every due time is called.
      {"long frames catch up", 0.25, 0, 0.1, 3, {0.25, 0.5, 0.5, 0.75, 0.75, 0.75}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clock fresh{Clock::Mode::Manual, c.step};
    RoutineScheduler routines{fresh};
    std::vector<double> times;
    fresh.BeginFrame();
    routines.InvokeRepeating(
        *host, [&] { times.push_back(fresh.time()); }, c.delay, c.interval);
    for (int i = 0; i < c.frames; ++i) {
      // The first pass uses the frame already begun above, so a call with no delay happens in the
      // frame it was set up in.
      if (i > 0) fresh.BeginFrame();
      routines.RunFrame();
    }
    ASSERT_EQ(times.size(), c.callTimes.size());
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.callTimes[i], 1e-9) << i;
  }
}

TEST_F(Routines, InvokeRepeatingStopsWhenCancelledEvenFromItsOwnCall) {
  int calls = 0;
  RoutineHandle h;
  h = scheduler.InvokeRepeating(
      *host,
      [&] {
        // The step is long enough for several due times to pass in one frame. Stopping from inside
        // a call must drop those still waiting in the same step, so the count ends at 2.
        if (++calls == 2) h.Stop();
      },
      0, 0.1);
  clock.SetManualStep(0.35);  // would catch up three calls in the second frame
  Frames(4);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(h.running());

  int paused = 0;
  // Timed calls follow scaled time, so with the scale at 0 the first one does not come due.
  clock.SetTimeScale(0);
  scheduler.InvokeRepeating(
      *host, [&] { ++paused; }, 0.1, 0.1);
  Frames(5);
  EXPECT_EQ(paused, 0);
}

TEST_F(Routines, InvokeRepeatingLogsBadIntervalsAndSurvivesErrors) {
  // An interval of zero would leave a catch-up loop without an end, so the call is refused with an
  // error and a handle that is not running.
  RoutineHandle bad = scheduler.InvokeRepeating(
      *host, [] {}, 0, 0);
  EXPECT_FALSE(bad.running());
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].substr(0, 50), "E:InvokeRepeating on 'Host' needs a positive inter");

  int calls = 0;
  Frame();
  scheduler.InvokeRepeating(
      *host,
      [&] {
        ++calls;
        throw std::runtime_error("tick failed");
      },
      0, 0.1);
  // The call was set up at time 0.1 with no delay. The first of these frames makes the calls due
  // at 0.1 and 0.2, the next two make one each, so four throw and none of them cancels the rest.
  Frames(3);  // due at 0.1 ... 0.4
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(logs.back(), "E:Timed call failed: tick failed");
}

TEST_F(Routines, TheNextResumeIsTheSoonestWaitInWallTime) {
  constexpr double never = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<Wait()> wait;
    float timeScale;
    double seconds;
  };
  // The answer is in wall time, so 2 s at half speed is 4. Frame waits and conditions need the
  // very next frame and give 0. A scaled wait with time stopped cannot end, so it gives infinity,
  // while a real one still counts down.
  const Case cases[] = {
      {"next frame", [] { return NextFrame(); }, 1, 0},
      {"condition", [] { return Until([] { return false; }); }, 1, 0},
      {"seconds", [] { return Seconds(2); }, 1, 2},
      {"seconds at half speed", [] { return Seconds(2); }, 0.5f, 4},
      {"seconds with time stopped", [] { return Seconds(2); }, 0, never},
      {"real seconds with time stopped", [] { return RealSeconds(3); }, 0, 3},
  };
  EXPECT_EQ(scheduler.SecondsToNextResume(), never) << "nothing waits";
  for (const Case& c : cases) {
    std::uint64_t at = 0;
    clock.SetTimeScale(c.timeScale);
    RoutineHandle handle = scheduler.Start(*host, WaitThenMark(c.wait(), &at, &clock));
    EXPECT_DOUBLE_EQ(scheduler.SecondsToNextResume(), c.seconds) << c.name;
    // Stopped so that this wait does not count as the soonest one in the next case.
    handle.Stop();
  }
  clock.SetTimeScale(1);
  std::uint64_t at = 0;
  scheduler.Start(*host, WaitThenMark(Seconds(1), &at, &clock));
  scheduler.Start(*host, WaitThenMark(RealSeconds(5), &at, &clock));
  Frames(3);
  // Three frames took 0.3 s from both waits, leaving 0.7 and 4.7.
  EXPECT_NEAR(scheduler.SecondsToNextResume(), 0.7, 1e-6) << "the soonest, less the time gone";
  scheduler.Invoke(*host, [] {}, 0.25);
  EXPECT_NEAR(scheduler.SecondsToNextResume(), 0.25, 1e-6) << "timed calls count";
}

TEST_F(Routines, TheSchedulerFreesWhatIsStillRunning) {
  bool freed = false;
  int steps = 0;
  {
    // The inner block ends the scheduler while the routine is still suspended and freed is still
    // in scope, so its destructor has to destroy the coroutine's frame.
    RoutineScheduler local{clock};
    local.Start(*host, Forever(&freed, &steps));
  }
  EXPECT_TRUE(freed);
}
