/*
 * Checks the tween manager through the handles it returns: what each kind of tween drives, and how
 * delays, loops, clocks, killing, rewinding and callbacks behave. A tween is made on a node, set
 * up by chained calls and moved on by Update, which takes the scaled and the unscaled frame time.
 * By default it ends itself on completion; with auto-kill off it stays until it is killed or its
 * node goes. Most tests use a linear ease, so that expected values are plain fractions of the way.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "platform/scene/CanvasGroup.h"
#include "platform/tween/TweenFixture.h"
#include "platform/ui/Graphic.h"

using namespace platform;
using namespace platform::tween;

// For each case setUp runs before make, so the tween must start from the state it finds. The read
// function often folds several components into one number with different weights, so one
// comparison also notices a component that should have stayed put.
TEST_F(TweenTest, EachKindDrivesItsPropertyFromWhereItStarts) {
  struct Case {
    const char* name;
    std::function<void(Node&)> setUp;
    std::function<Tween(TweenManager&, Node&)> make;
    std::function<float(Node&)> read;
    float half, end;
  } cases[] = {
      {"anchored",
       [](Node& n) {
         // Half way from (10, 5) to (30, 25) is (20, 15), and read adds the two to 35.
         n.rect().SetAnchoredPosition({10, 5});
       },
       [](TweenManager& t, Node& n) {
         return t.AnchorPos(n, {30, 25}, 1);
       },
       [](Node& n) { return n.rect().anchoredPosition().x + n.rect().anchoredPosition().y; }, 20 + 15, 55},
      {"anchored y keeps x",
       [](Node& n) {
         // x counts a hundredfold in read: 7 * 100 + 10 = 710 at half way, so the smallest drift
         // of x stands out.
         n.rect().SetAnchoredPosition({7, 0});
       },
       [](TweenManager& t, Node& n) { return t.AnchorPosY(n, 20, 1); },
       [](Node& n) { return n.rect().anchoredPosition().x * 100 + n.rect().anchoredPosition().y; }, 710, 720},
      {"local x",
       [](Node& n) {
         // y is weighted by 1000, which gives 3000 + 20 half way and 3000 + 40 at the end as long
         // as y stays 3.
         n.rect().SetLocalPosition({0, 3});
       },
       [](TweenManager& t, Node& n) { return t.LocalMoveX(n, 40, 1); },
       [](Node& n) { return n.rect().localPosition().x + n.rect().localPosition().y * 1000; }, 3020, 3040},
      // The parent is scaled by 2, so world and local differ.
      {"world",
       [](Node& n) {
         n.rect().SetWorldPosition({100, 100});
       },
       [](TweenManager& t, Node& n) {
         return t.Move(n, {300, 100}, 1);
       },
       [](Node& n) { return n.rect().worldPosition().x; }, 200, 300},
      {"scale", [](Node&) {}, [](TweenManager& t, Node& n) { return t.Scale(n, 3, 1); },
       [](Node& n) { return n.rect().localScale().x + n.rect().localScale().z; }, 4, 6},
      {"scale y keeps x",
       [](Node& n) {
         // x stays 2 and counts tenfold while y goes from 1 to 0, so the sum is 20.5 and then 20.
         n.rect().SetLocalScale(Vec3{2, 1, 1});
       },
       [](TweenManager& t, Node& n) { return t.ScaleY(n, 0, 1); },
       [](Node& n) { return n.rect().localScale().x * 10 + n.rect().localScale().y; }, 20.5f, 20},
      {"rotate the short way", [](Node& n) { n.rect().SetRotation(350); },
       [](TweenManager& t, Node& n) { return t.Rotate(n, 10, 1); }, [](Node& n) { return n.rect().rotation(); }, 360,
       370},
      {"fade group", [](Node& n) { n.Add<CanvasGroup>().alpha = 0.2f; },
       [](TweenManager& t, Node& n) { return t.Fade(*n.Get<CanvasGroup>(), 1, 1); },
       [](Node& n) { return n.Get<CanvasGroup>()->alpha; }, 0.6f, 1},
      {"fade graphic", [](Node& n) { n.Add<ui::Graphic>(); },
       [](TweenManager& t, Node& n) { return t.Fade(*n.Get<ui::Graphic>(), 0, 1); },
       [](Node& n) { return n.Get<ui::Graphic>()->alpha(); }, 0.5f, 0},
      {"colour",
       [](Node& n) {
         n.Add<ui::Graphic>().SetColor({1, 0, 0, 1});
       },
       [](TweenManager& t, Node& n) {
         return t.ColorTo(*n.Get<ui::Graphic>(), {0, 0, 1, 0.5f}, 1);
       },
       [](Node& n) {
         Color c = n.Get<ui::Graphic>()->color();
         // Half way the colour is (0.5, 0, 0.5, 0.75), which gives 500 + 50 + 0.75 = 550.75. The
         // end gives 0 + 100 + 0.5.
         return c.r * 1000 + c.b * 100 + c.a;
       },
       550.75f, 100.5f},
  };
  Node* parent = scene.root().AddChild("Parent");
  parent->rect().SetLocalScale(Vec3{2, 2, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new node for each case keeps one case's values out of the next.
    Node* n = parent->AddChild(c.name);
    c.setUp(*n);
    c.make(tweens, *n).SetEase(Ease::Linear);
    Run(0.5);
    // The rotation goes from 350 to 10 through 360 and ends at 370: the angle is not wrapped back,
    // as that would hide which way it turned.
    EXPECT_NEAR(c.read(*n), c.half, 1e-3);
    Run(0.5);
    EXPECT_NEAR(c.read(*n), c.end, 1e-3);
    EXPECT_EQ(tweens.activeCount(), 0u);
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndValueTweensCallTheirSetter) {
  tweens.AnchorPosX(*node, 100, 1);
  // A value outside 10 to 20 shows whether the setter was called at all.
  float value = -1;
  tweens.Value(10, 20, 1, [&](float v) { value = v; }).SetEase(Ease::InQuad);
  Run(0.5);
  // Half the time under OutQuad is 1 - 0.5 * 0.5 = 0.75 of the way. InQuad gives 0.25, so the
  // value is 10 + 2.5.
  EXPECT_NEAR(X(), 75, 1e-3);
  EXPECT_NEAR(value, 12.5f, 1e-3);
}

TEST_F(TweenTest, ADelayWaitsAndTheStartValueIsTakenWhenItEnds) {
  Tween t = tweens.AnchorPosX(*node, 100, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Run(0.3);
  node->rect().SetAnchoredPosition({50, 0});  // moved by something else meanwhile
  Run(0.2);
  // The delay is just over, and the tween takes 50 as its start. Half a second later it is half
  // way from 50 to 100, at 75; from the old start it would be at 50.
  EXPECT_FLOAT_EQ(X(), 50);
  Run(0.5);
  EXPECT_NEAR(X(), 75, 1e-3);
  Run(0.5);
  EXPECT_FLOAT_EQ(X(), 100);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopsLandExactlyWhateverTheFrameLength) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    double at;
    float x;
    int steps;  // step completions by then
    bool complete;
  } cases[] = {
      {"restart, mid second loop", 2, LoopType::Restart, 1.25, 25, 1, false},
      {"restart, end", 2, LoopType::Restart, 2.0, 100, 2, true},
      {"restart past the end stays", 2, LoopType::Restart, 3.0, 100, 2, true},
      {"yoyo, on the way back", 2, LoopType::Yoyo, 1.25, 75, 1, false},
      {"yoyo, end is back at the start", 2, LoopType::Yoyo, 2.0, 0, 2, true},
      {"yoyo three, ends at the far end", 3, LoopType::Yoyo, 3.0, 100, 3, true},
      {"yoyo forever", -1, LoopType::Yoyo, 3.25, 75, 3, false},
      {"restart forever", -1, LoopType::Restart, 5.5, 50, 5, false},
  };
  for (const Case& c : cases) {
    // The last step length covers the whole time in one frame, so several loops may end inside a
    // single Update and each must still be counted.
    for (double step : {0.05, 0.25, c.at}) {
      SCOPED_TRACE(std::string(c.name) + " step " + std::to_string(step));
      // Tweens that loop forever do not end by themselves. A manager for each run keeps them from
      // moving the node in the next.
      TweenManager local;
      node->rect().SetAnchoredPosition({0, 0});
      int steps = 0;
      bool completed = false;
      Tween t = local.AnchorPosX(*node, 100, 1)
                    .SetEase(Ease::Linear)
                    .SetLoops(c.loops, c.type)
                    .OnStepComplete([&] { ++steps; })
                    .OnComplete([&] { completed = true; });
      // The small margin keeps rounding in the summed steps from adding one frame too many.
      for (double done = 0; done + 1e-9 < c.at; done += step) local.Update(float(step), float(step));
      // For the endless yoyo at 3.25 s, three passes are done and the fourth runs back from 100,
      // which gives 75.
      EXPECT_NEAR(X(), c.x, 1e-3);
      EXPECT_EQ(steps, c.steps);
      EXPECT_EQ(completed, c.complete);
      EXPECT_EQ(t.IsActive(), !c.complete);
    }
  }
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
  Node* other = scene.root().AddChild("Other");
  tweens.AnchorPosX(*node, 100, 1).SetEase(Ease::Linear).SetUnscaled();
  tweens.AnchorPosX(*other, 100, 1).SetEase(Ease::Linear);
  // The game clock stands still while the real one moves 0.1 s a frame.
  for (int i = 0; i < 5; ++i) tweens.Update(0, 0.1f);
  EXPECT_NEAR(X(), 50, 1e-3);
  EXPECT_FLOAT_EQ(other->rect().anchoredPosition().x, 0);
  // At double speed the scaled one runs twice as fast.
  for (int i = 0; i < 5; ++i) tweens.Update(0.2f, 0.1f);
  EXPECT_FLOAT_EQ(X(), 100);
  // Five frames of 0.2 s give the scaled tween its full second, while the unscaled one needed all
  // ten frames of 0.1 s.
  EXPECT_NEAR(other->rect().anchoredPosition().x, 100, 1e-3);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  // A plain kill leaves x at 50 and does not call OnComplete. A completing kill sets x to 100 and
  // calls it once.
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    node->rect().SetAnchoredPosition({0, 0});
    int done = 0;
    Tween t = tweens.AnchorPosX(*node, 100, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Run(0.5);
    t.Kill(complete);
    EXPECT_FALSE(t.IsActive());
    Run(1);
    EXPECT_NEAR(X(), complete ? 100 : 50, 1e-3);
    EXPECT_EQ(done, complete ? 1 : 0);
    t.Kill(true);  // harmless once ended
    EXPECT_EQ(done, complete ? 1 : 0);
  }
}

TEST_F(TweenTest, KillAForeverTweenCompletingFinishesItsLoop) {
  int done = 0;
  tweens.AnchorPosX(*node, 100, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++done; });
  Run(1.5);
  // At 1.5 s the yoyo is on its way back. An endless tween has no last loop to jump to, so
  // completing it means the end of the current one.
  EXPECT_EQ(tweens.Kill(*node, true), 1);
  EXPECT_FLOAT_EQ(X(), 0);  // the way back ends at the start
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillByNodeTakesOnlyThatNodesTweens) {
  Node* other = scene.root().AddChild("Other");
  auto& group = node->Add<CanvasGroup>();
  Tween a = tweens.AnchorPosX(*node, 100, 1);
  Tween b = tweens.Fade(group, 0, 1);
  Tween c = tweens.AnchorPosX(*other, 100, 1);
  Sequence s = tweens.NewSequence();
  s.Append(tweens.ScaleX(*other, 2, 1)).Append(tweens.ScaleX(*node, 2, 1));
  Run(0.1);
  // The count is 3: the move, the fade, which belongs to the node of its group, and the sequence,
  // counted once. One tween on this node is enough to end the whole sequence, even though its
  // running step moves the other node.
  EXPECT_EQ(tweens.Kill(*node), 3);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_FALSE(s.IsActive());
  EXPECT_TRUE(c.IsActive());
  EXPECT_EQ(tweens.Kill(*node), 0);
}

TEST_F(TweenTest, AnOldHandleDoesNotReachTheTweenThatReusedItsSlot) {
  Tween old = tweens.AnchorPosX(*node, 100, 0.1f);
  Run(0.2);
  EXPECT_FALSE(old.IsActive());
  Tween fresh = tweens.AnchorPosX(*node, 0, 1);
  // The calls through the old handle must do nothing. If one reached the new tween, it would be
  // stopped, loop forever or run the failing callback.
  old.Kill();
  old.SetLoops(-1).OnComplete([] { FAIL(); });
  EXPECT_TRUE(fresh.IsActive());
  Run(1);
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(TweenTest, RewindPutsTargetsBackAndEndsAnAutoKillTween) {
  node->rect().SetAnchoredPosition({10, 0});
  Tween t = tweens.AnchorPosX(*node, 100, 1);
  Run(0.5);
  // Rewind reports how many tweens it put back. The start value is the 10 that was there when the
  // tween began, not 0.
  EXPECT_EQ(tweens.Rewind(*node), 1);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_FALSE(t.IsActive());
  Run(1);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, WithoutAutoKillAFinishedTweenWaitsForRestartOrRewind) {
  int done = 0;
  Tween t = tweens.AnchorPosX(*node, 100, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++done; });
  Run(1.5);
  // The two states differ: active means that the handle still reaches a tween, complete that the
  // tween has played to its end.
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_EQ(done, 1);

  t.Rewind();
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_FALSE(t.IsComplete());
  Run(0.5);
  EXPECT_FLOAT_EQ(X(), 0);  // rewound means paused

  t.Restart();
  Run(0.5);
  EXPECT_NEAR(X(), 50, 1e-3);
  Run(0.5);
  EXPECT_FLOAT_EQ(X(), 100);
  // OnComplete runs at the end of each playing, so a restart makes it two.
  EXPECT_EQ(done, 2);
  t.Kill();
  Run(0.1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, ShakeSwingsWithinItsStrengthAndEndsAtTheStart) {
  node->rect().SetLocalScale(Vec3{1, 1, 1});
  Tween t = tweens.ShakeScale(*node, 1, 0.3f, 5, 90, true).SetLoops(-1);
  float widest = 0, earlyWidest = 0, lateWidest = 0;
  // 300 frames of 1/60 s are five loops of one second.
  for (int frame = 1; frame <= 300; ++frame) {
    tweens.Update(1 / 60.0f, 1 / 60.0f);
    Vec3 s = node->rect().localScale();
    // Measures how far x and y together are from rest, so the strength of 0.3 limits the length of
    // the offset and not each axis by itself.
    float off = std::hypot(s.x - 1, s.y - 1);
    widest = std::max(widest, off);
    // A reference to one of two maxima: the first 0.4 s of a loop counts as early, the rest as
    // late. Comparing them afterwards shows that the swing dies down.
    float& part = std::fmod(frame / 60.0f, 1.0f) < 0.4f ? earlyWidest : lateWidest;
    part = std::max(part, off);
    EXPECT_FLOAT_EQ(s.z, 1);
    if (frame % 60 == 0) {
      EXPECT_NEAR(s.x, 1, 1e-4) << frame;  // every loop comes back
      EXPECT_NEAR(s.y, 1, 1e-4) << frame;
    }
  }
  // Without a lower bound, a shake that does not move at all would pass.
  EXPECT_GT(widest, 0.1f);
  EXPECT_LE(widest, 0.3f + 1e-4f);
  EXPECT_LT(lateWidest, earlyWidest);  // fading out
  t.Kill(true);
  EXPECT_FLOAT_EQ(node->rect().localScale().x, 1);
  EXPECT_FLOAT_EQ(node->rect().localScale().y, 1);
}

TEST_F(TweenTest, ATweenWhoseNodeIsGoneEndsSilently) {
  Node* doomed = scene.root().AddChild("Doomed");
  auto& graphic = doomed->Add<ui::Graphic>();
  bool completed = false;
  Tween a = tweens.AnchorPosX(*doomed, 100, 1).OnComplete([&] { completed = true; });
  Tween b = tweens.Fade(graphic, 0, 1).OnComplete([&] { completed = true; });
  Tween c = tweens.Value(*doomed, 0, 1, 1, [&](float) {}).OnComplete([&] { completed = true; });
  Sequence s = tweens.NewSequence();
  // The sequence mixes both nodes. Losing the target of one tween ends it all, though the other
  // node is still there.
  s.Append(tweens.AnchorPosX(*node, 100, 1)).Join(tweens.ScaleX(*doomed, 2, 1)).OnComplete([&] { completed = true; });
  // This one is finished after 0.1 s and merely kept, so it must be let go without having anything
  // left to play.
  Tween kept = tweens.AnchorPosX(*doomed, 50, 0.1f).SetAutoKill(false);
  Run(0.5);
  doomed->Destroy();
  // Destroy takes effect at the flush; the Update that follows is the first to meet the missing
  // node.
  scene.FlushDestroys();
  Run(1);
  EXPECT_FALSE(completed);
  for (Tween* t : {&a, &b, &c, static_cast<Tween*>(&s), &kept}) EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(tweens.activeCount(), 0u);
  // A completing kill through an ended handle must not bring the callback back.
  a.Kill(true);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensOnTheirOwnNode) {
  // A fall that, when it lands, stops the node's tweens and starts the next fall.
  int falls = 0;
  // The function captures itself by reference so that it can pass itself on as the next callback.
  // Its Kill runs while the manager is still inside the callback of a tween on this same node.
  std::function<void()> fall = [&] {
    tweens.Kill(*node);
    node->rect().SetAnchoredPosition({0, 0});
    ++falls;
    tweens.AnchorPosX(*node, 100, 1).SetEase(Ease::Linear).OnComplete(fall);
  };
  fall();
  Run(3.5);
  // Falls start at 0, 1, 2 and 3 s, and at 3.5 s the fourth is half way.
  EXPECT_EQ(falls, 4);
  EXPECT_NEAR(X(), 50, 1e-3);
  EXPECT_EQ(tweens.activeCount(), 1u);
}

TEST_F(TweenTest, ACallbackKillingItsTweenStopsTheLoopsOfALongFrame) {
  int steps = 0;
  // Declared before it is assigned so that the callback can refer to it.
  Tween t;
  t = tweens.Value(0, 1, 0.1f, nullptr).SetLoops(10).OnStepComplete([&] {
    if (++steps == 3) t.Kill();
  });
  // 0.9 s holds nine of the ten loops, but the kill in the third must keep the remaining six from
  // being counted in this same frame.
  tweens.Update(0.9f, 0.9f);
  EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, ErrorsInCallbacksAreLoggedAndTheTweenGoesOn) {
  int steps = 0;
  tweens.Value(0, 1, 0.1f, nullptr).SetLoops(3).OnStepComplete([&] {
    ++steps;
    throw std::runtime_error("boom");
  });
  Run(0.3);
  EXPECT_EQ(steps, 3);
  // One entry for each of the three loops: a throw neither ends the tween nor leaves Update. The
  // "E:" comes from the fixture and marks an error.
  ASSERT_EQ(logs.size(), 3u);
  EXPECT_EQ(logs[0], "E:Tween callback failed: boom");
}

TEST_F(TweenTest, BadOrEmptyLengthsAreReportedAndEndAtOnce) {
  int done = 0;
  tweens.AnchorPosX(*node, 100, std::nanf("")).OnComplete([&] { ++done; });
  tweens.Value(0, 1, 0, nullptr).SetLoops(-1).OnComplete([&] { ++done; });
  // Even a frame of no time ends both: the move stands at its target and both OnComplete calls
  // have run.
  tweens.Update(0, 0);
  EXPECT_FLOAT_EQ(X(), 100);
  EXPECT_EQ(done, 2);
  ASSERT_EQ(logs.size(), 2u);
  // Only the first 17 characters are compared, which leaves the printed form of the NaN open.
  EXPECT_EQ(logs[0].substr(0, 17), "W:Tween duration ");
  EXPECT_EQ(logs[1], "W:Tween with no length cannot loop forever; it plays once");
}

TEST_F(TweenTest, TheNextStepIsNowWhilePlayingAndAfterTheShortestDelay) {
  // Infinity is the answer when no tween is waiting or playing.
  constexpr double never = std::numeric_limits<double>::infinity();
  EXPECT_EQ(tweens.SecondsToNextStep(1), never) << "no tweens";
  Tween scaled = tweens.AnchorPosX(*node, 10, 1).SetDelay(0.5f);
  Tween unscaled = tweens.AnchorPosX(*node, 10, 1).SetDelay(2).SetUnscaled();
  EXPECT_DOUBLE_EQ(tweens.SecondsToNextStep(1), 0.5);
  // The argument is the speed of the game clock. At 0.5 the scaled delay of 0.5 s takes 1 real
  // second, still less than the unscaled 2 s; at 0 it would not run out at all.
  EXPECT_DOUBLE_EQ(tweens.SecondsToNextStep(0.5f), 1) << "scaled delays stretch";
  EXPECT_DOUBLE_EQ(tweens.SecondsToNextStep(0), 2) << "only the unscaled one can move";
  Run(0.2);
  EXPECT_NEAR(tweens.SecondsToNextStep(1), 0.3, 1e-6);
  Run(0.4);
  // 0.6 s have passed, so the scaled tween is past its delay of 0.5 s and needs every frame.
  EXPECT_EQ(tweens.SecondsToNextStep(1), 0) << "one plays";
  scaled.Kill();
  unscaled.Kill();
  Run(0.1);
  EXPECT_EQ(tweens.SecondsToNextStep(1), never) << "killed tweens wait for nothing";
  tweens.AnchorPosX(*node, 10, 0.1f).SetAutoKill(false);
  Run(0.3);
  EXPECT_EQ(tweens.SecondsToNextStep(1), never) << "a completed, kept tween waits for nothing";
}

TEST_F(TweenTest, ASequenceBetweenItsStepsWaitsForTheNextOne) {
  Sequence s = tweens.NewSequence();
  // One loop lasts 3.5 s: wait until 1, move until 1.5, wait until 3.5.
  s.AppendInterval(1).Append(tweens.AnchorPosX(*node, 10, 0.5f)).AppendInterval(2).SetLoops(-1);
  Run(0.1);
  EXPECT_NEAR(tweens.SecondsToNextStep(1), 0.9, 1e-6) << "the first interval";
  Run(1.1);
  EXPECT_EQ(tweens.SecondsToNextStep(1), 0) << "the move plays";
  Run(0.5);
  // At 1.7 s nothing moves before the loop ends at 3.5, which leaves 1.8 s.
  EXPECT_NEAR(tweens.SecondsToNextStep(1), 1.8, 1e-6) << "the last interval runs to the loop's end";
  Run(1.8);
  // The new loop has just begun, and its first interval of 1 s takes 2 real seconds at half speed.
  EXPECT_NEAR(tweens.SecondsToNextStep(0.5f), 2, 1e-6) << "the next loop's interval, at half speed";
}
