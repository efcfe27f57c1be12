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
    // The indices count from the batch's own first vertex, not from the start of the list, so
    // every quad uses the same 0 to 3.
    for (int i : {0, 1, 2, 0, 2, 3}) list.indices.push_back(i);
    batch.vertexCount = 4;
    batch.indexCount = 6;
    // One batch already in the list means this is the second quad. It may show only in 50..70 on
    // both axes, whatever its own size.
    if (list.batches.size() == 1) {
      batch.clipped = true;
      batch.clip = {50, 50, 20, 20};
    }
    list.batches.push_back(batch);
  }
  return list;
}

bool Equal(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The one rectangle of the changes, or an empty one when there is none.
SDL_Rect Only(const std::optional<ChangedAreas>& changes) {
  // A missing result and more than one rectangle both fail here, but the check does not stop the
  // test. The empty rectangle returned below lets the caller go on and print its case.
  EXPECT_TRUE(changes && changes->count <= 1);
  return changes && changes->count == 1 ? changes->rects[0] : SDL_Rect{0, 0, 0, 0};
}

TEST(ChangedAreaTest, CoversWhatMovedOrChangedAndNothingElse) {
  struct Case {
    const char* what;
    DrawList now, before;
    SDL_Rect area;
  };
  // Each area is the union of the old and new places, cut to the clip, then widened by a pixel on
  // each side. The moved quad covers x 10..20 and then 30..40, so 10..40 becomes 9..41, 32 wide.
  // The clipped one reaches 50..95 but shows only in 50..70, which gives 49..71, 22 wide.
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
    const SDL_Rect area = Only(FindChanges(c.now, c.before));
    EXPECT_TRUE(Equal(area, c.area)) << c.what << ": " << area.x << "," << area.y << " " << area.w << "x" << area.h;
  }
  DrawList recoloured = Quads({{10, 10, 10, 10}}, {255, 0, 0, 255});
  EXPECT_TRUE(Equal(Only(FindChanges(recoloured, Quads({{10, 10, 10, 10}}))), {9, 9, 12, 12}))
      << "a new colour counts where the quad is";

  // A batch that gains a quad shifts the vertices after it; the batches
  // after it still compare by their own starts.
  DrawList grown = Quads({{10, 10, 10, 10}, {50, 50, 40, 40}});
  // The copy has to be taken before the first batch grows, as it stands for the previous frame.
  DrawList before = grown;
  // A reference, because the increments in the two loops below both give the place to insert at
  // and leave the batch with its new counts, 8 vertices and 12 indices.
  DrawBatch& first = grown.batches[0];
  for (Vec2 corner : {Vec2{80, 0}, Vec2{90, 0}, Vec2{90, 10}, Vec2{80, 10}})
    grown.vertices.insert(grown.vertices.begin() + first.vertexCount++, {corner, {255, 255, 255, 255}, {0, 0}});
  for (int i : {4, 5, 6, 4, 6, 7}) grown.indices.insert(grown.indices.begin() + first.indexCount++, i);
  // The second batch's data now lies 4 vertices and 6 indices later. Without moving its starts it
  // would read the first batch's new quad and count as changed.
  grown.batches[1].firstVertex += 4;
  grown.batches[1].firstIndex += 6;
  // The first batch now spans x 10..90 and y 0..20. The margin makes that 9..91 by 0..21, as the
  // top is already at the screen's edge.
  EXPECT_TRUE(Equal(Only(FindChanges(grown, before)), {9, 0, 82, 21}))
      << "the whole first batch, old and new, and nothing of the second";

  DrawList otherPage = before;
  auto page = testpages::Solid("other", 1, 1);
  // The batch holds a bare pointer, so `page` has to outlive the comparison. The vertices stay
  // equal, and the page alone makes the difference.
  otherPage.batches[1].page = page.get();
  EXPECT_TRUE(Equal(Only(FindChanges(otherPage, before)), {49, 49, 22, 22}))
      << "another page redraws the batch inside its clip";
}

TEST(ChangedAreaTest, FarApartChangesKeepTheirOwnRectanglesUpToTheLimit) {
  // One small unclipped quad more than the limit, in a row, `gap` apart;
  // each moves `shift`.
  auto row = [](float gap, float shift) {
    DrawList list = Quads({});
    list.screenWidth = 3000;
    for (int i = 0; i <= kMaxChangedAreas; ++i) {
      // Each quad comes from a list of its own, where it is the first batch and so gets no clip.
      // Its starts are then set to the end of the shared list, before its vertices and indices are
      // appended; the indices need no change because they count from the batch's first vertex.
      DrawList one = Quads({{(10 + gap) * float(i) + shift, 10, 10, 10}});
      DrawBatch batch = one.batches[0];
      batch.firstVertex = int(list.vertices.size());
      batch.firstIndex = int(list.indices.size());
      list.vertices.insert(list.vertices.end(), one.vertices.begin(), one.vertices.end());
      list.indices.insert(list.indices.end(), one.indices.begin(), one.indices.end());
      list.batches.push_back(batch);
    }
    return list;
  };
  auto apart = FindChanges(row(290, 1), row(290, 0));
  ASSERT_TRUE(apart);
  // There is one change more than there are rectangles, so at least two changes have to share one.
  ASSERT_EQ(apart->count, kMaxChangedAreas);
  // A quad moved by 1 takes 13 by 12 pixels with its margin. Two neighbours, 300 pixels from start
  // to start, take about 313 by 12 when joined, so one forced merge stays well below the bound.
  int covered = 0;
  for (int i = 0; i < apart->count; ++i) covered += apart->rects[i].w * apart->rects[i].h;
  EXPECT_LT(covered, 1000 * 12) << "not one rectangle across the row";
  // The quads start 14 pixels apart and each change is 11 wide, so 3 pixels lie between two
  // changes and only 1 once both have their margin.
  auto near = FindChanges(row(4, 1), row(4, 0));
  ASSERT_TRUE(near);
  EXPECT_EQ(near->count, 1) << "changes a few pixels apart share a rectangle";
}

TEST(ChangedAreaTest, WhatALaterCoverHidesIsNotChanged) {
  // A quad at 10..30 moves 2 pixels right; a cover over 0..100 x `coverTop`..100.
  auto scene = [](float x, float coverTop, bool coverFirst) {
    DrawList list = Quads({});
    DrawList mover = Quads({{x, 10, 20, 20}});
    if (coverFirst) list.AddCover({0, coverTop, 100, 100}, 0);
    // Only the vertices, indices and batches are replaced, so this can follow the adding of an
    // earlier cover.
    list.vertices = mover.vertices;
    list.indices = mover.indices;
    list.batches = mover.batches;
    // The 4 is the number of vertices the mover has put in the list, which places the cover after
    // it. The 0 above places the cover before everything.
    if (!coverFirst) list.AddCover({0, coverTop, 100, 100}, 4);
    return list;
  };
  struct Case {
    const char* what;
    float coverTop;
    bool coverFirst;
    SDL_Rect area;
  };
  // The mover covers x 10..32 over both frames and y 10..30, which is 24 by 22 with the margin. In
  // the half covered case the area ends at y 23, two pixels past the cover's edge at 21.
  const Case cases[] = {
      {"under the cover: nothing", 0, false, {0, 0, 0, 0}},
      {"half under: only the part above the cover's edge", 21, false, {9, 9, 24, 14}},
      {"a cover drawn before it hides nothing of it", 0, true, {9, 9, 24, 22}},
  };
  for (const Case& c : cases) {
    const auto changes = FindChanges(scene(12, c.coverTop, c.coverFirst), scene(10, c.coverTop, c.coverFirst));
    const SDL_Rect area = Only(changes);
    EXPECT_TRUE(Equal(area, c.area)) << c.what << ": " << area.x << "," << area.y << " " << area.w << "x" << area.h;
  }
  // A cover in the middle of a large quad leaves the four sides around it.
  auto large = [](float x) {
    DrawList list = Quads({{x, 20, 200, 200}});
    // The 100 by 100 screen that Quads sets would cut off most of this quad.
    list.screenWidth = list.screenHeight = 400;
    list.AddCover({40, 40, 200, 200}, 4);
    return list;
  };
  const auto around = FindChanges(large(22), large(20));
  ASSERT_TRUE(around);
  int covered = 0;
  for (int i = 0; i < around->count; ++i) covered += around->rects[i].w * around->rects[i].h;
  EXPECT_GT(around->count, 1);
  // Both places together span x 20..222 and y 20..220, so 204 by 202 is the whole change with its
  // margin. A single rectangle around what is left could not leave the middle out.
  EXPECT_LT(covered, 204 * 202 / 2) << "the hidden middle is left out";
}

// The first present has no earlier frame to build on and the second one draws on what it kept. The
// picture they leave is then compared with one drawn from the scene anew.
TEST(KeptFrameTest, DrawingOnlyTheChangedAreaMakesThePictureOfAFullRedraw) {
  auto renderer = Renderer::Create({.headless = true, .title = "test", .windowSize = {128, 128}});
  ASSERT_TRUE(renderer);
  Scene scene{{128, 128}};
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
  add({128, 128}, {}, Color::White());
  // Half transparent, so that drawing it over kept pixels without first drawing the background
  // again would blend twice and show in the comparison.
  Node& mover = add({12, 12}, {-20, -20}, {1, 1, 1, 0.5f});
  Node& tinted = add({10, 10}, {20, 20}, Color::White());
  Node& hidden = add({10, 10}, {30, -20}, Color::White());
  // An opaque plain colour over the mover's right side and all of `hidden`.
  Node* cover = scene.root().AddChild("cover");
  cover->rect().SetSizeDelta({70, 70});
  cover->rect().SetAnchoredPosition({15, -20});
  cover->Add<ui::Image>().SetColor({0.2f, 0.4f, 0.6f, 1});

  ASSERT_TRUE(renderer->PresentIfChanged(scene, false));
  // Measured from the centre, the mover goes from x -26..-14 to -20..-8. The cover starts at -20,
  // so the strip the mover leaves has to show the background again, while its new place is hidden.
  mover.rect().SetAnchoredPosition({-14, -18});
  tinted.Get<ui::Image>()->SetColor({0, 0, 1, 1});
  hidden.Get<ui::Image>()->SetColor({1, 0, 0, 1});
  ASSERT_TRUE(renderer->PresentIfChanged(scene, false));
  EXPECT_FALSE(renderer->PresentIfChanged(scene, false)) << "still";

  Pixels shown = renderer->Shown();
  Pixels full = renderer->Capture(scene);
  // The loop below indexes both pictures by the size of the full one, so a mismatch has to stop
  // the test here.
  ASSERT_EQ(shown.width, full.width);
  ASSERT_EQ(shown.height, full.height);
  int differing = 0;
  // This counts colour bytes, not pixels, and lets each be off by 1 for rounding in the blending.
  for (std::size_t i = 0; i < full.rgba.size(); ++i) differing += std::abs(int(full.rgba[i]) - int(shown.rgba[i])) > 1;
  EXPECT_EQ(differing, 0);
}

}  // namespace
