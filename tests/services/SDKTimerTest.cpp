/*
 * Tests SDKTimer, a static scheduler that runs TimerActions from a node in the scene. SetInterval
 * takes a delay, an action, whether to run it at once and how often, and returns a tag; tasks can
 * later be found or cleared by tag, by action or by owner type. Init has to come first, with a
 * living scene root, and the engine's frames then drive the tasks. Special attention goes to
 * actions that change the task list while it is being walked.
 */
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "services/AdsFixture.h"
#include "services/TovSDK/SDKTimer.h"

using services::TovSDK::SDKTimer;
using services::TovSDK::TimerAction;

namespace {

struct Probe {
  int runs = 0;
  void Run() { ++runs; }
};

class SDKTimerTest : public services::testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SDKTimer::Init(engine.scene().root());
  }
  void TearDown() override {
    // The timer's tasks are static and point at objects local to a test body, which are gone by
    // now, so none may be left when the next test runs frames.
    SDKTimer::ClearTimers();
    EngineFixture::TearDown();
  }
};

TEST_F(SDKTimerTest, RunsOnTheUnscaledClockAsOftenAsAsked) {
  struct Case {
    bool immediate;
    int times;
    int runsAtOnce, runsAfterFiveSeconds;
  };
  // Zero times means no limit, and an immediate run counts towards the limit: with true and 3, one
  // run comes at once and two follow, making 3. With true and 0, the five seconds add five to the
  // first, making 6.
  const Case cases[] = {
      {false, 0, 0, 5}, {true, 0, 1, 6}, {true, 1, 1, 1}, {false, 2, 0, 2}, {true, 3, 1, 3},
  };
  // Paused game time must not hold the SDK's clock.
  engine.clock().SetTimeScale(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "immediate " << c.immediate << ", times " << c.times);
    Probe probe;
    SDKTimer::SetInterval(1, TimerAction::Of(&probe, &Probe::Run), c.immediate, c.times);
    EXPECT_EQ(probe.runs, c.runsAtOnce);
    if (c.immediate && c.times == 1) {
      EXPECT_EQ(SDKTimer::activeCount(), 0u) << "nothing left to schedule";
    }
    // The extra half second keeps the fifth run clear of rounding and still falls short of a
    // sixth.
    Advance(5.5);
    EXPECT_EQ(probe.runs, c.runsAfterFiveSeconds);
    SDKTimer::ClearTimers();
  }
}

TEST_F(SDKTimerTest, CallerLateCollapsesRequestsUntilItRuns) {
  Probe probe;
  const TimerAction late = TimerAction::Of(&probe, &Probe::Run);
  SDKTimer::CallerLate(late);
  SDKTimer::CallerLate(late);
  EXPECT_EQ(probe.runs, 0);
  Frames(2);
  EXPECT_EQ(probe.runs, 1);
  // Once the pending call has run, the same action can be asked for again, and it does not repeat
  // by itself.
  SDKTimer::CallerLate(late);
  Frames(2);
  EXPECT_EQ(probe.runs, 2);
  Frames(60);
  EXPECT_EQ(probe.runs, 2);
}

// Actions that change the timer while it walks its tasks.
struct Meddler {
  int runs = 0, otherTag = 0;
  Probe* added = nullptr;
  void ClearSelf() {
    ++runs;
    // A newly built action with the same object and method is equal to the one that was set, so a
    // task can be cleared without keeping its tag.
    SDKTimer::ClearTimer(TimerAction::Of(this, &Meddler::ClearSelf));
  }
  void ClearOtherAndAdd() {
    ++runs;
    SDKTimer::ClearTimer(otherTag);
    // With a delay of zero the new task is due on the next frame, which makes it visible if the
    // current walk wrongly picks it up.
    SDKTimer::SetInterval(0, TimerAction::Of(added, &Probe::Run), false, 0);
  }
  void ClearEverything() {
    ++runs;
    SDKTimer::ClearTimers();
  }
};

TEST_F(SDKTimerTest, ActionsMayClearAndSetTasksWhileTheTimerRunsThem) {
  Probe first, cleared, last, added;
  Meddler self, other;
  other.added = &added;
  // The order of these five calls is the test: walking from the end meets last, other, self,
  // cleared, first. The task "other" removes "cleared" before its turn, and "self" removes itself
  // without making the walk miss "first".
  SDKTimer::SetInterval(1, TimerAction::Of(&first, &Probe::Run), false, 0);
  other.otherTag = SDKTimer::SetInterval(1, TimerAction::Of(&cleared, &Probe::Run), false, 0);
  SDKTimer::SetInterval(1, TimerAction::Of(&self, &Meddler::ClearSelf), false, 0);
  SDKTimer::SetInterval(1, TimerAction::Of(&other, &Meddler::ClearOtherAndAdd), false, 1);
  SDKTimer::SetInterval(1, TimerAction::Of(&last, &Probe::Run), false, 0);
  // Up to the frame of the first walk that runs them.
  for (int frame = 0; frame < 120 && first.runs == 0; ++frame) Frames(1);
  // Walked last to first: "cleared" sits below the task that clears it.
  EXPECT_EQ(last.runs, 1);
  EXPECT_EQ(other.runs, 1);
  EXPECT_EQ(self.runs, 1);
  EXPECT_EQ(cleared.runs, 0);
  EXPECT_EQ(first.runs, 1);
  EXPECT_EQ(added.runs, 0) << "a task set during the walk waits for a later frame";
  Frames(1);
  EXPECT_EQ(added.runs, 1);
  Advance(1);
  // One second on, the tasks that ended stay at 1 and the unlimited "first" reaches 2.
  EXPECT_EQ(self.runs, 1);
  EXPECT_EQ(other.runs, 1);
  EXPECT_EQ(first.runs, 2);

  Meddler wiper;
  SDKTimer::SetInterval(0.5f, TimerAction::Of(&wiper, &Meddler::ClearEverything), false, 0);
  // Two seconds would allow several half-second runs, so the single run shows that emptying the
  // list from within an action ends the walk and the task.
  Advance(2);
  EXPECT_EQ(wiper.runs, 1);
  EXPECT_EQ(SDKTimer::activeCount(), 0u);
}

TEST_F(SDKTimerTest, TimeOutOfFocusDoesNotCount) {
  Probe probe;
  SDKTimer::SetInterval(1, TimerAction::Of(&probe, &Probe::Run), false, 0);
  Advance(0.5);
  engine.scene().BroadcastFocus(false);
  Advance(30);
  EXPECT_EQ(probe.runs, 0);
  engine.scene().BroadcastFocus(true);
  // Focused time adds up to 0.5 + 0.4 = 0.9 s, just short of the interval, and the next 0.2 s take
  // it past. The 30 s away add nothing.
  Advance(0.4);
  EXPECT_EQ(probe.runs, 0) << "the half second left is still to run";
  Advance(0.2);
  EXPECT_EQ(probe.runs, 1);
}

TEST_F(SDKTimerTest, LookUpAndClearByTagActionOrOwnerType) {
  Probe a, b;
  Meddler m;
  const int tagA = SDKTimer::SetInterval(2, TimerAction::Of(&a, &Probe::Run), false, 0);
  SDKTimer::SetInterval(2, TimerAction::Of(&b, &Probe::Run), false, 0);
  SDKTimer::SetInterval(2, TimerAction::Of(&m, &Meddler::ClearSelf), false, 0);
  EXPECT_GT(tagA, 1000);
  ASSERT_TRUE(SDKTimer::GetTimer(tagA));
  EXPECT_EQ(SDKTimer::GetTimer(tagA)->life, 2);
  // Tags are handed out one after another, so the second task has the first one's tag plus one.
  EXPECT_EQ(SDKTimer::GetTimer(TimerAction::Of(&b, &Probe::Run))->tag, tagA + 1);
  EXPECT_FALSE(SDKTimer::GetTimer(4711));

  // A bare object pointer clears by the owner's type and not by that object: the task of b goes as
  // well, and the Meddler's stays.
  SDKTimer::ClearTimer(&a);  // every Probe's task
  EXPECT_EQ(SDKTimer::activeCount(), 1u);
  EXPECT_TRUE(SDKTimer::GetTimer(TimerAction::Of(&m, &Meddler::ClearSelf)));
  // Pooled tasks come back with fresh tags.
  EXPECT_EQ(SDKTimer::SetInterval(1, TimerAction::Of(&a, &Probe::Run), false, 0), tagA + 3);
}

}  // namespace
