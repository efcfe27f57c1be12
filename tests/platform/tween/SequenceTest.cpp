/*
 * Checks how a Sequence lays tweens, intervals and callbacks on one timeline and plays them as a
 * single tween. A step takes its start value when its turn comes, which lets one step go on from
 * where the last ended. Looping, delays, rewinding and killing act on the whole, and a tween that
 * was appended is from then on driven by its sequence. The tests run the fixture's manager by hand
 * and compare positions at chosen times.
 */
#include <string>
#include <vector>

#include "platform/tween/TweenFixture.h"

using namespace platform;
using namespace platform::tween;

namespace {
float Y(const Node& n) { return n.rect().anchoredPosition().y; }
float ScaleX(const Node& n) { return n.rect().localScale().x; }
}  // namespace

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalsAndCallbacks) {
  std::vector<std::string> order;
  // Makes a callback that adds its text to order, so the list shows both which callbacks ran and
  // in what sequence.
  auto mark = [&](const char* what) { return [&order, what] { order.push_back(what); }; };
  Sequence s = tweens.NewSequence();
  s.Append(tweens.AnchorPosX(*node, 100, 1).SetEase(Ease::Linear))     // 0 .. 1
      .Join(tweens.AnchorPosY(*node, 50, 0.5f).SetEase(Ease::Linear))  // 0 .. 0.5
      .AppendInterval(0.5f)                                            // to 1.5
      .AppendCallback(mark("at 1.5"))
      .Insert(0.25f, tweens.ScaleX(*node, 2, 0.5f).SetEase(Ease::Linear))  // 0.25 .. 0.75
      .InsertCallback(0.75f, mark("at 0.75"))
      .Append(tweens.AnchorPosX(*node, 0, 1).SetEase(Ease::Linear));  // 1.5 .. 2.5, from 100
  s.OnComplete(mark("complete"));

  Run(0.5);
  EXPECT_NEAR(X(), 50, 1e-3);
  EXPECT_NEAR(Y(*node), 50, 1e-3);
  EXPECT_NEAR(ScaleX(*node), 1.5f, 1e-3);
  EXPECT_TRUE(order.empty());
  Run(0.5);
  EXPECT_NEAR(X(), 100, 1e-3);
  EXPECT_NEAR(ScaleX(*node), 2, 1e-3);
  // "at 0.75" was added after "at 1.5" but runs first: the time counts, not the order of the
  // calls.
  EXPECT_EQ(order, (std::vector<std::string>{"at 0.75"}));
  Run(1);
  // At 2.0 s the last move, which began at 1.5 from 100, is half way back to 0.
  EXPECT_NEAR(X(), 50, 1e-3);
  Run(0.5);
  EXPECT_NEAR(X(), 0, 1e-3);
  EXPECT_EQ(order, (std::vector<std::string>{"at 0.75", "at 1.5", "complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, ALongFrameRunsASequencesStepsInOrder) {
  std::vector<float> seen;
  Sequence s = tweens.NewSequence();
  s.Append(tweens.AnchorPosX(*node, 100, 0.5f))
      .AppendCallback([&] { seen.push_back(X()); })
      .Append(tweens.AnchorPosX(*node, 300, 0.5f))
      .AppendCallback([&] { seen.push_back(X()); });
  // A single frame of 2 s covers the whole 1 s sequence. Each callback must still see x as it was
  // at its own time, 100 and then 300, not the final 300 twice.
  tweens.Update(2, 2);
  EXPECT_EQ(seen, (std::vector<float>{100, 300}));
}

TEST_F(TweenTest, AHopMovesXAndYTogetherThenYAlone) {
  // Move x while y rises, then y comes down from where the rise left it.
  node->rect().SetWorldPosition({0, 0});
  Vec2 start = node->rect().worldPosition();
  Sequence s = tweens.NewSequence();
  s.Append(tweens.MoveX(*node, start.x + 40, 0.1f).SetEase(Ease::Linear))
      .Join(tweens.MoveY(*node, start.y + 0.5f, 0.1f).SetEase(Ease::Linear))
      .Append(tweens.MoveY(*node, start.y + 20, 0.1f).SetEase(Ease::Linear));
  Run(0.05, 0.05);
  EXPECT_NEAR(node->rect().worldPosition().x, start.x + 20, 1e-3);
  EXPECT_NEAR(node->rect().worldPosition().y, start.y + 0.25f, 1e-3);
  Run(0.1, 0.05);
  EXPECT_NEAR(node->rect().worldPosition().x, start.x + 40, 1e-3);
  // At 0.15 s the second y move is half done. It began at 0.5, where the rise ended, so y is 0.5 +
  // 19.5 / 2 = 10.25 above the start.
  EXPECT_NEAR(node->rect().worldPosition().y, start.y + 0.5f + (20 - 0.5f) / 2, 1e-3);
  Run(0.05, 0.05);
  EXPECT_NEAR(node->rect().worldPosition().y, start.y + 20, 1e-3);
}

TEST_F(TweenTest, ARestartingSequenceReplaysFromItsStartValuesEveryLoop) {
  // The hint: move out in 0.5 s, pause 7 s, forever.
  int starts = 0;
  node->rect().SetLocalPosition({0, 0});
  Sequence s = tweens.NewSequence();
  s.AppendCallback([&] { ++starts; })
      .Append(tweens.LocalMoveX(*node, 112, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(7)
      .SetLoops(-1);
  Run(0.25, 0.05);
  EXPECT_NEAR(node->rect().localPosition().x, 56, 1e-2);
  Run(7.25, 0.05);  // 7.5: the second loop begins
  EXPECT_NEAR(node->rect().localPosition().x, 0, 1e-2);
  Run(0.25, 0.05);
  EXPECT_NEAR(node->rect().localPosition().x, 56, 1e-2);
  EXPECT_EQ(starts, 2);
  // The clock goes from 7.75 to 30.25 s. That is four full loops of 7.5 s and 0.25 s more, so the
  // fifth loop has begun and x is again half way to 112.
  tweens.Update(7.5f * 3, 7.5f * 3);  // one long frame over three loops
  EXPECT_EQ(starts, 5);
  EXPECT_NEAR(node->rect().localPosition().x, 56, 1e-2);
}

TEST_F(TweenTest, AYoyoSequencePlaysBackwardsOnTheWayBack) {
  // Scale down, then back up after a pause: the squash played twice as a yoyo.
  Sequence s = tweens.NewSequence();
  s.Append(tweens.ScaleX(*node, 0.5f, 0.2f).SetEase(Ease::Linear))
      .Append(tweens.AnchorPosX(*node, 100, 0.2f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // Both steps have played forwards, the scale in 0 to 0.2 s and the move in 0.2 to 0.4 s. The
  // second pass takes them in reverse order.
  Run(0.4);
  EXPECT_NEAR(X(), 100, 1e-3);
  EXPECT_NEAR(ScaleX(*node), 0.5f, 1e-3);
  Run(0.1);  // backwards through the move
  EXPECT_NEAR(X(), 50, 1e-3);
  EXPECT_NEAR(ScaleX(*node), 0.5f, 1e-3);
  Run(0.2);  // and through the scale
  EXPECT_NEAR(X(), 0, 1e-3);
  // Of these 0.2 s the first half finishes the move, and the other half brings the scale from 0.5
  // half way back to 1.
  EXPECT_NEAR(ScaleX(*node), 0.75f, 1e-3);
  Run(0.1);
  EXPECT_NEAR(ScaleX(*node), 1, 1e-3);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, NestedDelaysAndLoopsCountInTheSequence) {
  // Pulse: down in 0.15 s, back up after a further 0.15 s, all after 0.16 s.
  Sequence s = tweens.NewSequence();
  // The sequence's delay ends at 0.16 s, the way down at 0.31, the second tween's own delay at
  // 0.46 and the way up at 0.61. A delay on an inner tween thus adds to the length of its
  // sequence.
  s.Append(tweens.ScaleX(*node, 0.8f, 0.15f).SetEase(Ease::Linear))
      .Append(tweens.ScaleX(*node, 1, 0.15f).SetDelay(0.15f).SetEase(Ease::Linear))
      .SetDelay(0.16f);
  Run(0.16, 0.01);
  EXPECT_NEAR(ScaleX(*node), 1, 1e-3);
  Run(0.15, 0.01);
  EXPECT_NEAR(ScaleX(*node), 0.8f, 1e-3);
  Run(0.15, 0.01);
  EXPECT_NEAR(ScaleX(*node), 0.8f, 1e-3);
  Run(0.075, 0.005);
  // The wider tolerance leaves room for rounding in the many small steps.
  EXPECT_NEAR(ScaleX(*node), 0.9f, 2e-3);
  Run(0.075, 0.005);
  EXPECT_NEAR(ScaleX(*node), 1, 1e-3);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceKillRewindAndItsTweensHandles) {
  Tween inner = tweens.AnchorPosX(*node, 100, 1).SetEase(Ease::Linear);
  Sequence s = tweens.NewSequence();
  s.Append(inner).SetAutoKill(false);
  Run(0.5);
  EXPECT_TRUE(inner.IsActive());
  inner.Kill();  // only through the sequence
  inner.SetLoops(3);
  // Each of the two calls on the inner handle is refused with a log entry, and the tween plays on.
  EXPECT_EQ(logs.size(), 2u);
  Run(0.5);
  EXPECT_NEAR(X(), 100, 1e-3);
  // Without auto-kill the finished sequence stays, which Rewind and Restart below depend on.
  EXPECT_TRUE(s.IsComplete());
  s.Rewind();
  EXPECT_NEAR(X(), 0, 1e-3);
  s.Restart();
  Run(0.3);
  EXPECT_NEAR(X(), 30, 1e-3);
  s.Kill(true);
  EXPECT_NEAR(X(), 100, 1e-3);
  // The inner tween ends together with its sequence.
  EXPECT_FALSE(inner.IsActive());
  Run(0.1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, SequencesRefuseTweensTheyCannotOwn) {
  Tween running = tweens.AnchorPosX(*node, 100, 1);
  // This frame starts the first tween, which is what makes it unfit for a sequence later. The
  // others are created after it and have not started.
  Run(0.1);
  Tween forever = tweens.ScaleX(*node, 2, 0.5f).SetLoops(-1);
  Sequence first = tweens.NewSequence();
  Sequence second = tweens.NewSequence();
  Tween shared = tweens.ScaleY(*node, 2, 0.5f);
  first.Append(shared).Append(forever);
  // Three of these are refused: one has already started, one belongs to the first sequence, and a
  // sequence cannot hold itself. The Value tween is accepted and keeps the second sequence alive
  // for the checks below.
  second.Append(tweens.Value(0, 1, 5, nullptr)).Append(running).Append(shared).Append(second);
  EXPECT_EQ(logs.size(), 4u);  // forever plays once; three refusals
  Run(0.1);
  second.AppendInterval(1);
  EXPECT_EQ(logs.size(), 5u);  // a started sequence is fixed
  // The first sequence needs 1 s, 0.5 for each tween, and has had 1.1 s after this.
  Run(1);
  EXPECT_NEAR(ScaleX(*node), 2, 1e-3);  // forever played once, after shared
  EXPECT_FALSE(first.IsActive());
}
