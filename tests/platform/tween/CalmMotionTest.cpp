/*
 * Checks what calm mode does to tweens, on the fixture's node. Decorative loops are held at their
 * start, a decorative single move goes half its way, and other moves reach their full target
 * without overshoot. Tweens made while a WindowMotion object is alive turn into a fade of the
 * window's CanvasGroup. With calm off, the same calls play as written.
 */
#include "platform/scene/CanvasGroup.h"
#include "platform/tween/TweenFixture.h"

using namespace platform;
using namespace platform::tween;

namespace {
float SX(const Node& n) { return n.rect().localScale().x; }
}  // namespace

TEST_F(TweenTest, CalmHoldsDecorativeLoopsAtTheirStartAndLetsThemGoOnAfter) {
  Tween pulse = tweens.AnchorPosX(*node, 100, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetDecorative();
  Run(0.5);
  EXPECT_NEAR(X(), 50, 1e-3);
  tweens.SetCalm(true);
  Run(0.1);
  EXPECT_NEAR(X(), 0, 1e-3);  // put back where it began
  Run(3);
  EXPECT_NEAR(X(), 0, 1e-3);
  EXPECT_TRUE(pulse.IsActive());
  tweens.SetCalm(false);
  // The loop goes on from its start. Had the calm time counted, 0.5 + 0.1 + 3 + 0.5 = 4.1 s would
  // put it at 10, not 50.
  Run(0.5);
  EXPECT_NEAR(X(), 50, 1e-3);
}

TEST_F(TweenTest, CalmHoldsADecorativeSequenceThatLoops) {
  Node* flash = scene.root().AddChild("flash");
  const float start = flash->rect().localPosition().x;
  tweens.SetCalm(true);
  Sequence hint = tweens.NewSequence();
  hint.Append(tweens.LocalMove(*flash, {112, 105}, 0.5f)).AppendInterval(7);
  hint.SetLoops(-1).SetDecorative();
  // One loop lasts 7.5 s, so 10 s would also show a move in the second one.
  Run(10);
  EXPECT_NEAR(flash->rect().localPosition().x, start, 1e-3);
  // The same sequence without the mark plays as before.
  Sequence plain = tweens.NewSequence();
  plain.Append(tweens.AnchorPosX(*node, 100, 0.5f)).AppendInterval(7);
  plain.SetLoops(-1);
  // After 1 s the 0.5 s move is over and the interval runs, so x rests at its end.
  Run(1);
  EXPECT_NEAR(X(), 100, 1e-3);
}

TEST_F(TweenTest, CalmHalvesADecorativeMoveAndStillCompletesIt) {
  tweens.SetCalm(true);
  bool done = false;
  tweens.Scale(*node, 3, 1).SetEase(Ease::Linear).SetDecorative().OnComplete([&] { done = true; });
  Run(1);
  EXPECT_NEAR(SX(*node), 2, 1e-3);  // 1 to 3, half the way
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, CalmMechanicsLandWhereTheyWouldWithoutOvershoot) {
  struct Case {
    Ease ease;
    float to;
  } cases[] = {{Ease::OutBack, 720}, {Ease::InBack, -90}, {Ease::InOutBack, 45}, {Ease::OutQuad, 30}};
  // The Back curves leave the range between start and target, so x is sampled each frame and not
  // just at the end. Both modes must land on the same value, but only calm has to stay inside: for
  // -90 that is between -90 and 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.ease));
    for (bool calm : {false, true}) {
      tweens.SetCalm(calm);
      node->rect().SetAnchoredPosition({0, 0});
      tweens.AnchorPosX(*node, c.to, 1).SetEase(c.ease);
      float lowest = 0, highest = 0;
      for (int i = 0; i < 10; ++i) {
        Run(0.1);
        lowest = std::min(lowest, X());
        highest = std::max(highest, X());
      }
      EXPECT_NEAR(X(), c.to, 1e-3);
      if (calm) {
        EXPECT_GE(lowest, std::min(0.0f, c.to) - 1e-3);
        EXPECT_LE(highest, std::max(0.0f, c.to) + 1e-3);
      }
    }
  }
}

TEST_F(TweenTest, CalmTurnsAWindowsMovesIntoAFadeOfItsGroup) {
  CanvasGroup& group = node->Add<CanvasGroup>();
  Node* bg = node->AddChild("BG");
  bg->rect().SetLocalScale({0, 0, 0});
  tweens.SetCalm(true);
  bool shown = false;
  {
    // The braces matter: the change applies to tweens created before this object is destroyed.
    TweenManager::WindowMotion opening(tweens, true);
    tweens.Scale(*bg, 1, 0.3f).SetEase(Ease::OutBack).OnComplete([&] { shown = true; });
    // A decorative loop started while opening stays decorative.
    tweens.AnchorPosX(*node, 100, 1).SetLoops(-1).SetDecorative();
  }
  Run(0.1);
  EXPECT_NEAR(SX(*bg), 1, 1e-3);  // no growing: it stands at its end
  // The fade takes over the scale's length of 0.3 s but not its OutBack curve: 0.1 / 0.3 is a
  // third.
  EXPECT_NEAR(group.alpha, 1.0f / 3, 1e-3);
  Run(0.2);
  EXPECT_NEAR(group.alpha, 1, 1e-3);
  EXPECT_TRUE(shown);
  EXPECT_NEAR(X(), 0, 1e-3);

  {
    TweenManager::WindowMotion closing(tweens, false);
    tweens.Scale(*bg, 0, 0.2f).SetEase(Ease::InBack);
  }
  // Tweens made after the window's motion are ordinary again.
  tweens.ScaleY(*node, 2, 0.2f).SetEase(Ease::Linear);
  Run(0.1);
  // Closing fades from 1 to 0 over 0.2 s, so half is left after 0.1 s, while BG already stands at
  // its end scale.
  EXPECT_NEAR(group.alpha, 0.5f, 1e-3);
  EXPECT_NEAR(SX(*bg), 0, 1e-3);
  EXPECT_NEAR(node->rect().localScale().y, 1.5f, 1e-3);
  Run(0.1);
  EXPECT_NEAR(group.alpha, 0, 1e-3);
}

TEST_F(TweenTest, WithoutCalmAWindowsMoveIsUntouched) {
  CanvasGroup& group = node->Add<CanvasGroup>();
  Node* bg = node->AddChild("BG");
  bg->rect().SetLocalScale({0, 0, 0});
  {
    TweenManager::WindowMotion opening(tweens, true);
    tweens.Scale(*bg, 1, 1).SetEase(Ease::Linear);
  }
  Run(0.5);
  EXPECT_NEAR(SX(*bg), 0.5f, 1e-3);
  // The group is left alone, and the scale itself shows the way.
  EXPECT_NEAR(group.alpha, 1, 1e-3);
}
