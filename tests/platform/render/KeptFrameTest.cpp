// A window's frame is kept between presents and only the area that changed
// is drawn again; the result must be the picture a full redraw makes.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/TestPages.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

// A list of plain quads, each its own batch, the second one clipped.
DrawList Quads(std::initializer_list<Rect> quads, SDL_Color color = {255, 255, 255, 255}) {
  DrawList list;
  list.screenWidth = 100;
  list.screenHeight = 100;
  for (const Rect& r : quads) {
    DrawBatch batch;
    batch.firstVertex = int(list.vertices.size());
    batch.firstIndex = int(list.indices.size());
    for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}})
      list.vertices.push_back({corner, color, {0, 0}});
    for (int i : {0, 1, 2, 0, 2, 3}) list.indices.push_back(i);
    batch.vertexCount = 4;
    batch.indexCount = 6;
    if (list.batches.size() == 1) {
      batch.clipped = true;
      batch.clip = {50, 50, 20, 20};
    }
    list.batches.push_back(batch);
  }
  return list;
}

bool Equal(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(ChangedAreaTest, CoversWhatMovedOrChangedAndNothingElse) {
  struct Case {
    const char* what;
    DrawList now, before;
    SDL_Rect area;
  };
  const Case cases[] = {
      {"nothing changed", Quads({{10, 10, 10, 10}, {50, 50, 40, 40}}), Quads({{10, 10, 10, 10}, {50, 50, 40, 40}}),
       {0, 0, 0, 0}},
      {"a quad moved: where it was and where it is, with a pixel of margin",
       Quads({{30, 10, 10, 10}, {50, 50, 40, 40}}), Quads({{10, 10, 10, 10}, {50, 50, 40, 40}}), {9, 9, 32, 12}},
      {"a clipped quad moved: only inside its clip", Quads({{10, 10, 10, 10}, {55, 55, 40, 40}}),
       Quads({{10, 10, 10, 10}, {50, 50, 40, 40}}), {49, 49, 22, 22}},
      {"the margin stops at the screen's edge", Quads({{0, 0, 10, 10}}), Quads({{0, 0, 5, 5}}), {0, 0, 11, 11}},
  };
  for (const Case& c : cases) {
    auto area = ChangedArea(c.now, c.before);
    ASSERT_TRUE(area) << c.what;
    EXPECT_TRUE(Equal(*area, c.area)) << c.what << ": " << area->x << "," << area->y << " " << area->w << "x"
                                      << area->h;
  }
  DrawList recoloured = Quads({{10, 10, 10, 10}}, {255, 0, 0, 255});
  auto area = ChangedArea(recoloured, Quads({{10, 10, 10, 10}}));
  ASSERT_TRUE(area);
  EXPECT_TRUE(Equal(*area, {9, 9, 12, 12})) << "a new colour counts where the quad is";
}

TEST(ChangedAreaTest, ListsOfAnotherShapeCannotBeCompared) {
  const DrawList before = Quads({{10, 10, 10, 10}, {50, 50, 40, 40}});
  EXPECT_FALSE(ChangedArea(Quads({{10, 10, 10, 10}}), before)) << "a batch fewer";
  DrawList otherOrder = before;
  std::swap(otherOrder.indices[1], otherOrder.indices[2]);
  EXPECT_FALSE(ChangedArea(otherOrder, before)) << "other indices";
  DrawList bigger = before;
  bigger.screenWidth = 200;
  EXPECT_FALSE(ChangedArea(bigger, before)) << "another screen size";
}

TEST(KeptFrameTest, DrawingOnlyTheChangedAreaMakesThePictureOfAFullRedraw) {
  auto renderer = Renderer::Create({.headless = true, .title = "test", .windowSize = {64, 64}});
  ASSERT_TRUE(renderer);
  Scene scene{{64, 64}};
  auto page = testpages::Make("gradient", 8, 8, [](int x, int y, std::uint8_t* p) {
    p[0] = std::uint8_t(x * 32), p[1] = std::uint8_t(y * 32), p[2] = 90, p[3] = 255;
  });
  auto add = [&](Vec2 size, Vec2 position, Color color) -> Node& {
    Node* n = scene.root().AddChild("img");
    n->rect().SetSizeDelta(size);
    n->rect().SetAnchoredPosition(position);
    auto& image = n->Add<ui::Image>();
    image.SetSprite(testpages::SpriteOf(page, {0, 0, 8, 8}));
    image.SetColor(color);
    return *n;
  };
  add({64, 64}, {}, Color::White());
  Node& mover = add({12, 12}, {-20, -20}, {1, 1, 1, 0.5f});
  Node& tinted = add({10, 10}, {20, 20}, Color::White());

  ASSERT_TRUE(renderer->PresentIfChanged(scene, false));
  mover.rect().SetAnchoredPosition({-14, -18});
  tinted.Get<ui::Image>()->SetColor({0, 0, 1, 1});
  ASSERT_TRUE(renderer->PresentIfChanged(scene, false));
  EXPECT_FALSE(renderer->PresentIfChanged(scene, false)) << "still";

  Pixels shown = renderer->Shown();
  Pixels full = renderer->Capture(scene);
  ASSERT_EQ(shown.width, full.width);
  ASSERT_EQ(shown.height, full.height);
  int differing = 0;
  for (std::size_t i = 0; i < full.rgba.size(); ++i) differing += std::abs(int(full.rgba[i]) - int(shown.rgba[i])) > 1;
  EXPECT_EQ(differing, 0);
}

}  // namespace
