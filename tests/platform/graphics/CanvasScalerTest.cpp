/*
 * Puts a canvas with a scaler under scenes of different screen sizes and checks the scale, the
 * canvas size and the resulting corners. The scale multiplies the canvas back to the screen, so
 * size times scale must equal the screen size. The second test leaves the scaler to the scene's
 * own start and update calls.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/CanvasScaler.h"

using namespace platform;

TEST(CanvasScaler, FitsTheReferenceLayoutToTheScreen) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
    Vec2 canvas;
  };
  // The reference is 1080 by 1920. With match 0 the smaller ratio wins: 1536x2048 gives 1.42 and
  // 1.07, so the scale is 1.07 and the width 1536 / 1.0667 = 1440. With match 0.5, ratios 1 and 2
  // give the square root of 2.
  const Case cases[] = {
      {{1080, 1920}, 0, 1, {1080, 1920}},
      {{540, 960}, 0, 0.5f, {1080, 1920}},
      {{1080, 2400}, 0, 1, {1080, 2400}},     // a tall phone matches the width
      {{1536, 2048}, 0, 2048 / 1920.f, {1440, 1920}},  // a tablet matches the height
      {{1920, 1080}, 0, 0.5625f, {3413.33f, 1920}},    // a desktop window on its side too
      {{1080, 3840}, 1, 2, {540, 1920}},      // matching the height when asked
      {{1080, 3840}, 0.5f, 1.41421f, {763.68f, 2715.29f}},  // halfway, in log space
  };
  for (const Case& c : cases) {
    Scene scene(c.screen);
    Node* canvas = scene.root().AddChild("Canvas");
    auto& scaler = canvas->Add<ui::CanvasScaler>();
    scaler.matchWidthOrHeight = c.match;
    scaler.Apply();
    EXPECT_NEAR(scaler.scale(), c.scale, 1e-4) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(canvas->rect().size().x, c.canvas.x, 0.01f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(canvas->rect().size().y, c.canvas.y, 0.01f) << c.screen.x << "x" << c.screen.y;
    EXPECT_FLOAT_EQ(canvas->rect().localScale().x, scaler.scale());
    // Centred: the scaled canvas covers the screen exactly.
    Vec2 corners[4];
    // Corner 0 is the one at the origin and corner 2 is opposite.
    canvas->rect().WorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 0.01f);
    EXPECT_NEAR(corners[0].y, 0, 0.01f);
    EXPECT_NEAR(corners[2].x, c.screen.x, 0.01f);
    EXPECT_NEAR(corners[2].y, c.screen.y, 0.01f);
  }
}

TEST(CanvasScaler, ReappliesWhenTheScreenChanges) {
  Scene scene({1080, 1920});
  Node* canvas = scene.root().AddChild("Canvas");
  canvas->Add<ui::CanvasScaler>();  // Awake applies at once
  EXPECT_FLOAT_EQ(canvas->rect().localScale().x, 1);
  scene.RunStarts();
  scene.SetScreenSize({720, 1280});
  // The update alone must notice the new size; Apply is not called here.
  scene.RunUpdates();
  EXPECT_FLOAT_EQ(canvas->rect().localScale().x, 720 / 1080.f);
  EXPECT_NEAR(canvas->rect().size().y, 1920, 0.01f);
  // A child takes the scale from the canvas above it; without a scaler it is 1.
  EXPECT_FLOAT_EQ(ui::CanvasScaleOf(*canvas->AddChild("child")), 720 / 1080.f);
  EXPECT_FLOAT_EQ(ui::CanvasScaleOf(scene.root()), 1);
}
