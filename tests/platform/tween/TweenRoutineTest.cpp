/*
 * Pins down the frame in which a coroutine awaiting a tween continues. Each simulated frame runs
 * the routines before the tweens, so a tween that ends in one frame is noticed by its waiting
 * routine in the next. Natural completion, an explicit kill and a finished tween that is kept
 * alive are covered with one shared manual clock.
 */
#include <gtest/gtest.h>

#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"

using namespace platform;
using namespace platform::tween;

namespace {
Routine AwaitTween(Tween t, std::uint64_t* at, const Clock* clock) {
  co_await t.WaitForCompletion();
  *at = clock->frameCount();
}
}  // namespace

// The frame order the engine uses: routines, then tweens, then end of frame.
TEST(TweenRoutine, ARoutineResumesOnTheFrameAfterItsTweenEnds) {
  Clock clock{Clock::Mode::Manual, 0.1};
  Scene scene;
  RoutineScheduler routines{clock};
  TweenManager tweens;
  Node* host = scene.root().AddChild("Host");
  auto frame = [&] {
    clock.BeginFrame();
    routines.RunFrame();
    tweens.Update(clock.deltaTime(), clock.unscaledDeltaTime());
    routines.RunEndOfFrame();
  };
  std::uint64_t finished = 0, killed = 0, kept = 0;
  routines.Start(*host, AwaitTween(tweens.AnchorPosX(*host, 1, 0.5f), &finished, &clock));
  Tween k = tweens.AnchorPosY(*host, 1, 5);
  routines.Start(*host, AwaitTween(k, &killed, &clock));
  // With auto-kill off the wait still ends on completion: 0.3 s takes three frames of 0.1, so the
  // routine continues in frame 4.
  routines.Start(*host, AwaitTween(tweens.Scale(*host, 2, 0.3f).SetAutoKill(false), &kept, &clock));
  for (int i = 0; i < 2; ++i) frame();
  // Killed between frames 2 and 3, so the routine pass of frame 3 already sees it.
  k.Kill();
  for (int i = 0; i < 8; ++i) frame();
  EXPECT_EQ(finished, 6u);  // the tween ended in frame 5
  EXPECT_EQ(killed, 3u);
  EXPECT_EQ(kept, 4u);
}
