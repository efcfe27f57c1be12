#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/input/EventSystem.h"
#include "platform/render/CountingBackend.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/CanvasScaler.h"

using namespace platform;

TEST(CanvasScaler, FitsTheReferenceLayoutToTheScreen) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
    Vec2 canvas;
  };
  const Case cases[] = {
      {{1080, 1920}, 0, 1, {1080, 1920}},
      {{540, 960}, 0, 0.5f, {1080, 1920}},
      {{1080, 2400}, 0, 1, {1080, 2400}},     // a tall phone matches the width
      {{1536, 2048}, 0, 2048 / 1920.f, {1080, 1920}},  // a tablet matches the height
      {{1920, 1080}, 0, 0.5625f, {1080, 1920}},        // a desktop window on its side too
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
    // Centred: the scaled canvas fills the screen's height, and its width
    // unless the screen is wider than the layout.
    Vec2 corners[4];
    canvas->rect().WorldCorners(corners);
    const float side = (c.screen.x - c.canvas.x * c.scale) / 2;
    EXPECT_NEAR(corners[0].x, side, 0.01f);
    EXPECT_NEAR(corners[0].y, 0, 0.01f);
    EXPECT_NEAR(corners[2].x, c.screen.x - side, 0.01f);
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

namespace {

// Screen pixels, y up, of what the draw list holds from first on.
Rect DrawnBox(const DrawList& list, std::size_t first, std::size_t count) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (std::size_t i = first; i < first + count; ++i) {
    const Vec2 p = list.vertices[i].position;
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, float(list.screenHeight) - y1, x1 - x0, y1 - y0};
}

Node* Picture(Node& parent, const char* name, Vec2 anchor, Vec2 size) {
  Node* n = parent.AddChild(name);
  n->rect().SetAnchors(anchor, anchor);
  n->rect().SetPivot(anchor);
  n->rect().SetSizeDelta(size);
  n->Add<ui::Image>();
  return n;
}

}  // namespace

TEST(CanvasScaler, WideScreensShowThePortraitLayoutUnstretchedAndCentred) {
  for (Vec2 screen : {Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
    Scene scene(screen);
    Node* canvas = scene.root().AddChild("Canvas");
    canvas->Add<ui::CanvasScaler>();
    // A background stretched over the canvas, a square picture in its middle
    // and a button in its lower-left corner.
    Node* background = canvas->AddChild("Background");
    background->rect().SetAnchors({0, 0}, {1, 1});
    background->rect().SetSizeDelta({0, 0});
    background->Add<ui::Image>();
    Picture(*background, "Square", {0.5f, 0.5f}, {300, 300});
    Picture(*background, "Button", {0, 0}, {200, 100});

    CountingBackend backend;
    DrawListBuilder builder;
    DrawList list;
    builder.Build(scene, backend, list);
    const float scale = screen.y / 1920;
    const float side = (screen.x - 1080 * scale) / 2;
    // Where the sides are bare, the background is drawn first a second time,
    // enlarged evenly to cover the screen, cropped top and bottom.
    const std::size_t backdrop = side > 1 ? 4 : 0;
    // Over it, beside the background, copies of the background out to the
    // screen's edges, mirrored at every joint so that the pixels match there.
    const float columnWidth = 1080 * scale;
    const std::size_t copies = backdrop ? 2 * static_cast<std::size_t>(std::ceil(side / columnWidth)) : 0;
    ASSERT_EQ(list.vertices.size(), 12u + backdrop + 4 * copies);  // in tree order
    if (backdrop) {
      const Rect cover = DrawnBox(list, 0, 4);
      EXPECT_NEAR(cover.x, 0, 0.5f);
      EXPECT_NEAR(cover.w, screen.x, 0.5f);
      EXPECT_NEAR(cover.h / cover.w, 1920 / 1080.f, 0.01f);
      EXPECT_NEAR(cover.y + cover.h / 2, screen.y / 2, 0.5f);
    }
    if (copies) {
      // The texture's u where a quad's side at x is drawn.
      auto uAt = [&](std::size_t first, float x) {
        std::size_t nearest = first;
        for (std::size_t i = first; i < first + 4; ++i)
          if (std::abs(list.vertices[i].position.x - x) < std::abs(list.vertices[nearest].position.x - x)) nearest = i;
        return list.vertices[nearest].uv.x;
      };
      const std::size_t left = backdrop + 4;
      const Rect beside = DrawnBox(list, left, 4);
      EXPECT_NEAR(beside.x + beside.w, side, 0.5f);
      EXPECT_NEAR(beside.w, columnWidth, 0.5f);
      EXPECT_FLOAT_EQ(uAt(left, side), uAt(backdrop, side));
      EXPECT_FLOAT_EQ(uAt(left, side - columnWidth), uAt(backdrop, side + columnWidth));
    }
    const std::size_t afterBackground = backdrop + 4 + 4 * copies;
    const Rect drawnBackground = DrawnBox(list, backdrop, 4), square = DrawnBox(list, afterBackground, 4),
               button = DrawnBox(list, afterBackground + 4, 4);
    EXPECT_NEAR(drawnBackground.x, side, 0.5f);
    EXPECT_NEAR(drawnBackground.w, 1080 * scale, 0.5f);
    EXPECT_NEAR(square.w, square.h, 0.5f);
    EXPECT_NEAR(square.w, 300 * scale, 0.5f);
    EXPECT_NEAR(square.x + square.w / 2, screen.x / 2, 0.5f);
    EXPECT_NEAR(square.y + square.h / 2, screen.y / 2, 0.5f);
    EXPECT_NEAR(button.x, side, 0.5f);
    EXPECT_NEAR(button.w / button.h, 2, 0.01f);

    // A tap lands on what is drawn where the player taps.
    EventSystem events(scene);
    const Node* underButton = events.NodeUnderPoint({button.x + button.w / 2, button.y + button.h / 2});
    ASSERT_TRUE(underButton);
    EXPECT_EQ(underButton->name(), "Button");
    const Node* underSquare = events.NodeUnderPoint({screen.x / 2, screen.y / 2});
    ASSERT_TRUE(underSquare);
    EXPECT_EQ(underSquare->name(), "Square");
    if (side > 1) {
      const Node* beside = events.NodeUnderPoint({side / 2, button.y + button.h / 2});
      EXPECT_FALSE(beside && beside->name() == "Button");
    }
  }
}
