// Frames run only for what a player could see: a tween nobody can see asks
// for none, decorations step at their own rate, rest when nobody plays and
// wake at the next press, and calm motion holds them still. Runs on the
// manual clock in an offscreen window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/files/ScratchFolder.h"
#include "platform/render/TestPages.h"
#include "platform/render/WindowEngine.h"
#include "platform/routine/Routine.h"
#include "platform/routine/Wait.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace platform;
using tween::LoopType;

namespace {

constexpr double kNoFrameDue = std::numeric_limits<double>::infinity();
constexpr double kDisplayFrame = 1.0 / 60;

class QuietFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = testpages::WindowEngine(folder, {256, 256});  // a 128x128 window
    if (!engine->renderer()) GTEST_SKIP() << "no window";
    Node& root = engine->scene().root();
    layer = root.AddChild("Layer");
    layer->rect().SetAnchors({0, 0}, {1, 1});
    layer->rect().SetSizeDelta({0, 0});
    group = &layer->Add<CanvasGroup>();
    star = layer->AddChild("Star");
    star->rect().SetSizeDelta({16, 16});
    starImage = &star->Add<ui::Image>();
    starImage->SetSprite(testpages::SpriteOf(white, {0, 0, 4, 4}));
    Settle();
  }

  // Draws what changed, then runs frames until the screen is still.
  void Settle() {
    engine->RunFrame();
    for (int i = 0; i < 10 && engine->SecondsToNextFrame() == 0; ++i) engine->RunFrame();
    ASSERT_EQ(engine->SecondsToNextFrame(), kNoFrameDue);
  }
  // Runs the engine as its loop would for `seconds` of play: a frame when
  // one is due, paced at the display's rate and at least every longest
  // sleep, the clock moved on by the wait. Returns the frames presented.
  int Play(double seconds) {
    const std::uint64_t before = engine->presentedFrames();
    for (double t = 0;;) {
      const double wait = std::clamp(engine->SecondsToNextFrame(), kDisplayFrame, Engine::kLongestSleep);
      if (t + wait > seconds + 1e-9) break;
      engine->clock().SetManualStep(wait);
      t += wait;
      engine->RunFrame();
    }
    engine->clock().SetManualStep(kDisplayFrame);
    return int(engine->presentedFrames() - before);
  }
  // A window of opaque colour over the star, drawn after it.
  Node* Cover(Vec2 size) {
    Node* cover = engine->scene().root().AddChild("Cover");
    cover->rect().SetSizeDelta(size);
    cover->Add<ui::Image>();
    return cover;
  }
  tween::Tween Twinkle() {
    return engine->tweens().Fade(*starImage, 0, 1).SetLoops(-1, LoopType::Yoyo).SetDecorative();
  }

  ScratchFolder scratch;
  std::filesystem::path folder{scratch.path()};
  std::shared_ptr<TexturePage> white = testpages::Solid("white", 8, 8);
  // Opaque but for its corners.
  std::shared_ptr<TexturePage> roundedFrame = testpages::Make("frame", 16, 16, [](int x, int y, std::uint8_t* p) {
    const bool corner = (x < 2 || x > 13) && (y < 2 || y > 13);
    p[0] = p[1] = p[2] = 255, p[3] = corner ? 0 : 255;
  });
  std::unique_ptr<Engine> engine;
  Node* layer = nullptr;
  CanvasGroup* group = nullptr;
  Node* star = nullptr;
  ui::Image* starImage = nullptr;
};

TEST_F(QuietFramesTest, ATweenNobodyCanSeeAsksForNoFrame) {
  struct Case {
    const char* what;
    std::function<void()> hide, show;
  };
  Node* cover = nullptr;
  const Case cases[] = {
      {"inactive", [&] { star->SetActive(false); }, [&] { star->SetActive(true); }},
      {"faded out above", [&] { group->alpha = 0; }, [&] { group->alpha = 1; }},
      {"off screen", [&] { star->rect().SetAnchoredPosition({4000, 0}); }, [&] { star->rect().SetAnchoredPosition({}); }},
      {"under an opaque window", [&] { cover = Cover({64, 64}); }, [&] { cover->Destroy(); }},
      {"under the opaque middle of a sliced window with round corners",
       [&] {
         cover = Cover({96, 96});
         auto& frame = *cover->Get<ui::Image>();
         frame.SetSprite(testpages::SpriteOf(roundedFrame, {0, 0, 16, 16}, {4, 4, 4, 4}));
         frame.SetType(ui::Image::Type::Sliced);
       },
       [&] { cover->Destroy(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.hide();
    Settle();
    tween::Tween loop = engine->tweens().Rotate(*star, 90, 1).SetLoops(-1, LoopType::Yoyo);
    tween::Tween once = engine->tweens().ColorTo(*starImage, {1, 0, 0, 1}, 2);
    EXPECT_DOUBLE_EQ(engine->SecondsToNextFrame(), 2) << "only the end of the one that ends is due";
    EXPECT_EQ(Play(1), 0);
    c.show();
    engine->RunFrame();
    EXPECT_GT(Play(0.5), 20) << "seen again, it moves at the display's rate";
    loop.Kill();
    once.Kill();
    starImage->SetColor({1, 1, 1, 1});
    star->rect().SetRotation(0);
    Settle();
  }
}

TEST_F(QuietFramesTest, AWindowGoingAwayWakesWhatItHid) {
  Node* cover = Cover({64, 64});
  Settle();
  Twinkle();
  EXPECT_EQ(engine->SecondsToNextFrame(), kNoFrameDue);
  EXPECT_EQ(Play(2), 0);
  EXPECT_FLOAT_EQ(starImage->color().a, 1) << "held where it was";
  // A window that does not cover the star hides nothing.
  cover->rect().SetSizeDelta({8, 8});
  cover->rect().SetAnchoredPosition({50, 50});
  engine->RunFrame();
  EXPECT_GT(Play(1), 10);
}

TEST_F(QuietFramesTest, ADecorationStepsAtItsOwnRateAndAMechanicAtTheDisplays) {
  Twinkle();
  EXPECT_NEAR(Play(2), 2 * tween::TweenManager::kDecorationRate, 2);
  engine->tweens().Kill(*star);
  Settle();
  engine->tweens().AnchorPosX(*star, 60, 1).SetEase(tween::Ease::Linear);
  EXPECT_NEAR(Play(1), 60, 2);
  Settle();
  // A decorative flight that ends (a drifting gift) is paced the same way.
  engine->tweens().AnchorPosX(*star, 0, 1).SetEase(tween::Ease::Linear).SetDecorative();
  EXPECT_NEAR(Play(1), tween::TweenManager::kDecorationRate, 2);
  Play(0.1);
  EXPECT_FLOAT_EQ(star->rect().anchoredPosition().x, 0) << "it still lands";
}

TEST_F(QuietFramesTest, ADecorationComesToRestAndWakesAtTheNextPress) {
  Twinkle();
  Play(tween::TweenManager::kRestSeconds + 0.5);
  EXPECT_TRUE(engine->tweens().resting());
  EXPECT_FLOAT_EQ(starImage->color().a, 1) << "at rest where it starts";
  EXPECT_EQ(engine->SecondsToNextFrame(), kNoFrameDue);
  EXPECT_EQ(Play(5), 0);
  engine->input().PointerDown({1, 1});
  engine->input().PointerUp({1, 1});
  engine->RunFrame();
  EXPECT_FALSE(engine->tweens().resting());
  EXPECT_GT(Play(1), 10);
  EXPECT_LT(starImage->color().a, 1);
}

TEST_F(QuietFramesTest, CalmMotionHoldsDecorationsStillWithoutFrames) {
  Twinkle();
  Play(0.5);
  engine->tweens().SetCalm(true);
  Settle();
  EXPECT_FLOAT_EQ(starImage->color().a, 1) << "held at its start";
  EXPECT_EQ(Play(3), 0);
  engine->tweens().SetCalm(false);
  engine->RunFrame();
  EXPECT_GT(Play(1), 10);
}

Routine CountFrameEnds(int* ends) {
  for (;;) {
    co_await EndOfFrame();
    ++*ends;
  }
}

TEST_F(QuietFramesTest, AWatchAtTheEndOfEachFrameAsksForNoFrame) {
  int ends = 0;
  engine->routines().Start(*star, CountFrameEnds(&ends));
  Settle();
  EXPECT_EQ(engine->SecondsToNextFrame(), kNoFrameDue);
  const int before = ends;
  engine->RunFrame();
  EXPECT_EQ(ends, before + 1) << "it still runs at the end of each frame that runs";
}

}  // namespace
