/*
 * Checks how a scene of images is turned into vertices, indices and batches, and what that costs
 * to draw. Small node trees on a 200 x 200 screen go through DrawListBuilder into a DrawList,
 * whose positions, texture coordinates, colours and clips are compared with values worked out by
 * hand. Where draw calls, texture switches or overdraw matter, the list is also submitted to a
 * CountingBackend, whose stats are read afterwards. Layout has y up from the bottom, while the
 * list has y down from the top, so expected screen values are flipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/CountingBackend.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/render/TestPages.h"

using namespace platform;

namespace {

// Two opposite corners, not a corner and a size as in Rect; the braces in the case tables below
// follow this order.
struct Bounds {
  float x0, y0, x1, y1;
};

// Covers the vertices from first up to first + count, cut off at the end of the list. A non-zero
// first needs an explicit count, because adding it to SIZE_MAX wraps round. With no vertices the
// result stays inverted, from +infinity to -infinity.
Bounds BoundsOf(const std::vector<Vertex>& vs, std::size_t first = 0, std::size_t count = SIZE_MAX) {
  Bounds b{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (std::size_t i = first; i < std::min(vs.size(), first + count); ++i) {
    b.x0 = std::min(b.x0, vs[i].position.x), b.x1 = std::max(b.x1, vs[i].position.x);
    b.y0 = std::min(b.y0, vs[i].position.y), b.y1 = std::max(b.y1, vs[i].position.y);
  }
  return b;
}

// Summed triangle area of the whole list, in screen pixels.
float AreaOf(const DrawList& list) {
  float area = 0;
  for (const DrawBatch& b : list.batches) {
    for (int i = 0; i < b.indexCount; i += 3) {
      Vec2 p[3];
      // Indices count from the batch's own first vertex, so firstVertex has to be added before
      // looking up a position.
      for (int k = 0; k < 3; ++k) p[k] = list.vertices[b.firstVertex + list.indices[b.firstIndex + i + k]].position;
      // Half the cross product of two edges is the triangle's area. The absolute value makes the
      // winding irrelevant, and overlapping triangles are counted once each.
      area += std::abs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) * 0.5f;
    }
  }
  return area;
}

// Shared scene, builder and list for the tests. Tests that loop over cases mostly build a scene of
// their own each time, so that nodes of one case cannot show up in the next, but reuse the builder
// and list.
class DrawListTest : public ::testing::Test {
 protected:
  DrawListTest() : scene({200, 200}) {}

  // The position is the offset of the image's centre from its parent's centre: size 100 x 50 at
  // {0, 0} covers x 50 to 150 on the 200-pixel screen. An empty sprite gives a plain coloured
  // rectangle.
  ui::Image& AddImage(Node& parent, Vec2 size, Vec2 position = {}, Sprite sprite = {}) {
    Node* n = parent.AddChild("img");
    n->rect().SetSizeDelta(size);
    n->rect().SetAnchoredPosition(position);
    auto& image = n->Add<ui::Image>();
    image.SetSprite(std::move(sprite));
    return image;
  }

  // Building replaces the list's contents, and the stats describe the latest submit. Tests that
  // call builder.Build directly leave the stats alone, so they can check the list only.
  void Build() {
    builder.Build(scene, backend, list);
    backend.Submit(list);
  }

  Scene scene;
  CountingBackend backend;
  DrawListBuilder builder;
  DrawList list;
  // Being 64 pixels wide and high, a power of two, it gives texture coordinates that are exact in
  // floating point.
  std::shared_ptr<TexturePage> page = testpages::Solid("page", 64, 64);
};

TEST_F(DrawListTest, AButtonThatDoesNothingIsDrawnGreyedWithWhatItHolds) {
  struct Case {
    bool interactable;
    Uint8 red, alpha;
  };
  // A disabled button scales red to 153 (60% of 255) and alpha to 191 (about 75%). Checking all 8
  // vertices covers the face and the child image alike.
  for (const Case& c : {Case{true, 255, 255}, Case{false, 153, 191}}) {
    SCOPED_TRACE(c.interactable);
    Scene fresh({200, 200});
    ui::Image& face = AddImage(fresh.root(), {50, 50});
    face.node().Add<ui::Button>().interactable = c.interactable;
    AddImage(face.node(), {20, 20});  // its label or icon
    builder.Build(fresh, backend, list);
    ASSERT_EQ(list.vertices.size(), 8u);
    for (const Vertex& v : list.vertices) {
      EXPECT_EQ(v.color.r, c.red);
      EXPECT_EQ(v.color.a, c.alpha);
    }
  }
}

TEST_F(DrawListTest, SimpleImageFlipsToScreenAndTints) {
  auto& image = AddImage(scene.root(), {100, 50}, {0, 0}, testpages::SpriteOf(page, {16, 8, 32, 16}));
  // Channels are rounded, not cut off: 0.5 * 255 = 127.5 becomes 128.
  image.SetColor({1, 0.5f, 0, 0.5f});
  Build();
  ASSERT_EQ(list.vertices.size(), 4u);
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].page, page.get());
  EXPECT_EQ(list.batches[0].indexCount, 6);
  // Local bottom-left (-50, -25) is world (50, 75), screen y 200 - 75.
  const Vertex& bl = list.vertices[0];
  EXPECT_FLOAT_EQ(bl.position.x, 50);
  EXPECT_FLOAT_EQ(bl.position.y, 125);
  // Drawn larger than its pixels, it is sampled from half a pixel inside.
  EXPECT_FLOAT_EQ(bl.uv.x, 16.5f / 64.f);
  // The sprite covers rows 8 to 24 of the page, counted from the top, so its bottom edge is 24 -
  // 0.5 = 23.5.
  EXPECT_FLOAT_EQ(bl.uv.y, 23.5f / 64.f);
  // A quad's corners run bottom-left, top-left, top-right, bottom-right, so index 2 is the one
  // opposite bl: world (150, 125), screen y 200 - 125 = 75.
  const Vertex& tr = list.vertices[2];
  EXPECT_FLOAT_EQ(tr.position.x, 150);
  EXPECT_FLOAT_EQ(tr.position.y, 75);
  EXPECT_FLOAT_EQ(tr.uv.x, 47.5f / 64.f);
  EXPECT_FLOAT_EQ(tr.uv.y, 8.5f / 64.f);
  EXPECT_EQ(bl.color.r, 255);
  EXPECT_EQ(bl.color.g, 128);
  EXPECT_EQ(bl.color.b, 0);
  EXPECT_EQ(bl.color.a, 128);
}

TEST_F(DrawListTest, ImageWithoutSpriteDrawsPlainColour) {
  AddImage(scene.root(), {20, 20});
  Build();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].page, nullptr);
  // Drawing without a page does not count as a texture switch.
  EXPECT_EQ(backend.stats().textureSwitches, 0);
}

TEST_F(DrawListTest, RotationAndScaleComeFromTheTransform) {
  auto& image = AddImage(scene.root(), {40, 20}, {0, 0}, testpages::SpriteOf(page, {0, 0, 64, 64}));
  image.node().rect().SetRotation(90);
  image.node().rect().SetLocalScale(Vec2{2, 2});
  Build();
  Bounds b = BoundsOf(list.vertices);
  // 40x20 scaled by 2 and turned a quarter: 40 wide, 80 tall around the centre.
  EXPECT_NEAR(b.x0, 80, 1e-3);
  EXPECT_NEAR(b.x1, 120, 1e-3);
  EXPECT_NEAR(b.y0, 60, 1e-3);
  EXPECT_NEAR(b.y1, 140, 1e-3);
  // Counter-clockwise: local bottom-left (-20, -10) goes to world (120, 60).
  EXPECT_NEAR(list.vertices[0].position.x, 120, 1e-3);
  // Scaling gives (-40, -20), the quarter turn makes it (20, -40), and the centre (100, 100) adds
  // up to (120, 60). The tolerance allows for rounding in the rotation.
  EXPECT_NEAR(list.vertices[0].position.y, 200 - 60, 1e-3);
}

TEST_F(DrawListTest, TrimmedSpriteKeepsItsPlaceInTheOriginal) {
  Sprite s = testpages::SpriteOf(page, {0, 0, 50, 40});
  // The page holds just 50 x 40 pixels of a 100 x 100 picture. The node's rect stands for the
  // whole picture, so the trimmed part must be scaled and shifted inside it, not stretched over
  // it.
  s.originalSize = {100, 100};
  s.trimOffset = {10, 20};  // from the original's top-left
  AddImage(scene.root(), {200, 200}, {}, s);
  Build();
  // Scale 2: left -100 + 20, top 100 - 40, 100 x 80. On screen (+100, y flipped).
  Bounds b = BoundsOf(list.vertices);
  // In local units the left edge is -80 and the top 60, which puts them at 20 and 40 on screen.
  EXPECT_FLOAT_EQ(b.x0, 20);
  EXPECT_FLOAT_EQ(b.x1, 120);
  EXPECT_FLOAT_EQ(b.y0, 40);
  EXPECT_FLOAT_EQ(b.y1, 120);
}

// The square sprite becomes 100 x 100 in each case, and the pivot shares out the space left over.
// With 100 pixels spare in width, pivot 0.5 leaves 50 on the left and pivot 0 leaves none.
TEST_F(DrawListTest, PreserveAspectFitsAlongThePivot) {
  struct Case {
    Vec2 size, pivot;
    Bounds expected;
  };
  const Case cases[] = {
      {{200, 100}, {0.5f, 0.5f}, {50, 50, 150, 150}},  // wide rect, centred
      {{200, 100}, {0, 0.5f}, {0, 50, 100, 150}},      // wide rect, pinned left
      {{100, 200}, {0.5f, 1}, {50, 0, 150, 100}},      // tall rect, pinned to the top
  };
  for (const Case& c : cases) {
    Scene s({200, 200});
    Node* n = s.root().AddChild("n");
    n->rect().SetPivot(c.pivot);
    n->rect().SetSizeDelta(c.size);
    // Moves the node by as much as its pivot is off centre, so the rect stays centred on the
    // screen whatever the pivot. For width 200 and pivot 0 that is -100, and the rect spans 0 to
    // 200.
    n->rect().SetAnchoredPosition({(c.pivot.x - 0.5f) * c.size.x, (c.pivot.y - 0.5f) * c.size.y});
    auto& image = n->Add<ui::Image>();
    image.SetSprite(testpages::SpriteOf(page, {0, 0, 32, 32}));
    image.preserveAspect = true;
    builder.Build(s, backend, list);
    Bounds b = BoundsOf(list.vertices);
    EXPECT_FLOAT_EQ(b.x0, c.expected.x0) << c.size.x << "x" << c.size.y;
    EXPECT_FLOAT_EQ(b.y0, c.expected.y0) << c.size.x << "x" << c.size.y;
    EXPECT_FLOAT_EQ(b.x1, c.expected.x1) << c.size.x << "x" << c.size.y;
    EXPECT_FLOAT_EQ(b.y1, c.expected.y1) << c.size.x << "x" << c.size.y;
  }
}

TEST_F(DrawListTest, SlicedKeepsBordersAndStretchesTheMiddle) {
  // A 30x30 sprite at (4, 4) with 10-pixel borders, in a 100x60 rect.
  auto& image = AddImage(scene.root(), {100, 60}, {}, testpages::SpriteOf(page, {4, 4, 30, 30}, {10, 10, 10, 10}));
  image.SetType(ui::Image::Type::Sliced);
  Build();
  // Three columns by three rows make 9 quads, with 4 vertices each and none shared between
  // neighbours.
  ASSERT_EQ(list.vertices.size(), 36u);
  std::vector<float> xs, us;
  for (const Vertex& v : list.vertices) xs.push_back(v.position.x), us.push_back(v.uv.x);
  // Sorting and dropping duplicates leaves the column edges. This relies on neighbouring quads
  // having exactly equal coordinates, so a seam between them would show up as an extra value.
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(us.begin(), us.end());
  us.erase(std::unique(us.begin(), us.end()), us.end());
  EXPECT_EQ(xs, (std::vector<float>{50, 60, 140, 150}));
  // Stretched, its outer edges are sampled half a pixel in.
  EXPECT_EQ(us, (std::vector<float>{4.5f / 64.f, 14 / 64.f, 24 / 64.f, 33.5f / 64.f}));
  EXPECT_FLOAT_EQ(AreaOf(list), 100 * 60);
}

TEST_F(DrawListTest, SlicedEdgeCases) {
  struct Case {
    Vec4 border;
    Vec2 size;
    std::size_t quads;
    float leftColumn;  // width of the first column on screen
  };
  const Case cases[] = {
      {{0, 10, 0, 10}, {100, 60}, 3, 100},  // only top and bottom borders
      {{10, 10, 10, 10}, {10, 60}, 6, 5},   // narrower than its borders: they shrink, no middle column
      {{0, 0, 0, 0}, {100, 60}, 1, 100},    // no borders at all: one quad
  };
  for (const Case& c : cases) {
    Scene s({200, 200});
    Node* n = s.root().AddChild("n");
    n->rect().SetSizeDelta(c.size);
    auto& image = n->Add<ui::Image>();
    image.SetSprite(testpages::SpriteOf(page, {0, 0, 30, 30}, c.border));
    image.SetType(ui::Image::Type::Sliced);
    builder.Build(s, backend, list);
    EXPECT_EQ(list.vertices.size(), c.quads * 4) << c.size.x;
    // Vertices 0 and 3 are the bottom corners of the first quad, so their distance is the first
    // column's width. In the narrow case two 10-pixel borders share 10 pixels, giving 5 each.
    EXPECT_FLOAT_EQ(list.vertices[3].position.x - list.vertices[0].position.x, c.leftColumn) << c.size.x;
    EXPECT_FLOAT_EQ(AreaOf(list), c.size.x * c.size.y);
  }
}

// Origin 0 is left or bottom and 1 is right or top. Filling crops the sprite and does not squeeze
// it: a quarter from the right starts at u 0.75, and a quarter from the top ends at v 0.25. These
// coordinates have no half-pixel inset, unlike those of an enlarged simple image.
TEST_F(DrawListTest, LinearFillsFromTheirOrigin) {
  struct Case {
    ui::Image::FillMethod method;
    int origin;
    float amount;
    Bounds expected;  // screen pixels of a 100x100 image in the middle
    float u0, v0;  // texture coordinate of the first (bottom-left) vertex
  };
  using M = ui::Image::FillMethod;
  const Case cases[] = {
      {M::Horizontal, 0, 0.25f, {50, 50, 75, 150}, 0, 1},
      {M::Horizontal, 1, 0.25f, {125, 50, 150, 150}, 0.75f, 1},
      {M::Vertical, 0, 0.25f, {50, 125, 150, 150}, 0, 1},
      {M::Vertical, 1, 0.25f, {50, 50, 150, 75}, 0, 0.25f},
  };
  for (const Case& c : cases) {
    Scene s({200, 200});
    Node* n = s.root().AddChild("n");
    // No size is set, so the node keeps its default of 100 x 100.
    auto& image = n->Add<ui::Image>();
    image.SetSprite(testpages::SpriteOf(page, {0, 0, 64, 64}));
    image.SetType(ui::Image::Type::Filled);
    image.SetFillMethod(c.method);
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    builder.Build(s, backend, list);
    ASSERT_EQ(list.vertices.size(), 4u);
    Bounds b = BoundsOf(list.vertices);
    EXPECT_FLOAT_EQ(b.x0, c.expected.x0);
    EXPECT_FLOAT_EQ(b.y0, c.expected.y0);
    EXPECT_FLOAT_EQ(b.x1, c.expected.x1);
    EXPECT_FLOAT_EQ(b.y1, c.expected.y1);
    EXPECT_FLOAT_EQ(list.vertices[0].uv.x, c.u0);
    EXPECT_FLOAT_EQ(list.vertices[0].uv.y, c.v0);
  }
}

// Origins 0 to 3 are the bottom, right, top and left edge middles. The bounds show which way the
// sweep went, and the area shows how far; an eighth from the right is a triangle of 1,250 pixels
// whose bounds still fill the quadrant.
TEST_F(DrawListTest, RadialFillSweepsFromItsOriginInItsDirection) {
  struct Case {
    int origin;
    bool clockwise;
    float amount;
    Bounds quadrant;  // where all the fill lies, screen pixels (y down)
  };
  // A 100x100 image centred at (100, 100).
  const Case cases[] = {
      {0, true, 0.25f, {50, 100, 100, 150}},    // from the bottom towards the left
      {0, false, 0.25f, {100, 100, 150, 150}},  // from the bottom towards the right
      {2, true, 0.25f, {100, 50, 150, 100}},    // from the top towards the right
      {3, true, 0.25f, {50, 50, 100, 100}},     // from the left towards the top
      {1, true, 0.125f, {100, 100, 150, 150}},  // from the right down to the corner
  };
  for (const Case& c : cases) {
    Scene s({200, 200});
    auto& image = s.root().AddChild("n")->Add<ui::Image>();
    image.SetType(ui::Image::Type::Filled);
    image.SetFillMethod(ui::Image::FillMethod::Radial360);
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.SetFillAmount(c.amount);
    builder.Build(s, backend, list);
    Bounds b = BoundsOf(list.vertices);
    EXPECT_NEAR(b.x0, c.quadrant.x0, 1e-3) << c.origin << c.clockwise;
    EXPECT_NEAR(b.y0, c.quadrant.y0, 1e-3) << c.origin << c.clockwise;
    EXPECT_NEAR(b.x1, c.quadrant.x1, 1e-3) << c.origin << c.clockwise;
    EXPECT_NEAR(b.y1, c.quadrant.y1, 1e-3) << c.origin << c.clockwise;
    EXPECT_NEAR(AreaOf(list), 10000 * c.amount, 0.5f);
  }
}

TEST_F(DrawListTest, RadialFillCoversItsShareOfTheRect) {
  auto& image = AddImage(scene.root(), {100, 60}, {}, testpages::SpriteOf(page, {0, 0, 64, 64}));
  image.SetType(ui::Image::Type::Filled);
  image.SetFillMethod(ui::Image::FillMethod::Radial360);
  // The rect is not square, yet an eighth still ends on a corner: from an edge middle to the
  // corner is a triangle of 50 * 30 / 2 = 750, one eighth of 6,000.
  for (float amount : {0.f, 0.125f, 0.375f, 0.5f, 0.75f, 0.875f, 1.f}) {
    image.SetFillAmount(amount);
    Build();
    // At whole eighths the sweep ends on a corner or an edge middle, so the
    // covered area is exactly that share.
    EXPECT_NEAR(AreaOf(list), 6000 * amount, 0.5f) << amount;
    for (const Vertex& v : list.vertices) {
      // Texture coordinates follow the position across the whole sprite.
      EXPECT_NEAR(v.uv.x, (v.position.x - 50) / 100, 1e-4);
      EXPECT_NEAR(v.uv.y, (v.position.y - 70) / 60, 1e-4);
    }
  }
  image.SetFillAmount(1);
  Build();
  // A full circle is drawn as one plain quad, not as a fan of triangles.
  EXPECT_EQ(list.vertices.size(), 4u);
}

TEST_F(DrawListTest, MasksClipTheirSubtreeAndNest) {
  Node* outer = scene.root().AddChild("outer");
  outer->rect().SetSizeDelta({100, 100});  // screen 50..150
  outer->Add<RectMask>();
  Node* inner = outer->AddChild("inner");
  inner->rect().SetSizeDelta({100, 100});
  inner->rect().SetAnchoredPosition({30, -30});  // screen x 80..180, y 80..180 (y down)
  inner->Add<RectMask>();
  AddImage(*inner, {300, 300}, {}, testpages::SpriteOf(page, {0, 0, 64, 64}));
  AddImage(*outer, {300, 300}, {}, testpages::SpriteOf(page, {0, 0, 64, 64}));
  // Wide but not full height, so it hides nothing under it.
  AddImage(scene.root(), {300, 100}, {}, testpages::SpriteOf(page, {0, 0, 64, 64}));
  Build();
  // All three images use the same page, but a change of clip has to start a new batch. Inner comes
  // first because it was added to outer before outer's own image.
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_TRUE(list.batches[0].clipped);
  // The overlap of 50..150 and 80..180 is 80..150 on both axes, hence 70 x 70. An inner mask can
  // narrow the outer one but not reach beyond it.
  SDL_Rect both{80, 80, 70, 70};
  EXPECT_TRUE(SDL_RectEquals(&list.batches[0].clip, &both));
  SDL_Rect outerRect{50, 50, 100, 100};
  EXPECT_TRUE(SDL_RectEquals(&list.batches[1].clip, &outerRect));
  EXPECT_FALSE(list.batches[2].clipped);
  EXPECT_EQ(backend.stats().textureSwitches, 1);
}

TEST_F(DrawListTest, WhatAMaskOrTheScreenHidesIsLeftOut) {
  Node* mask = scene.root().AddChild("mask");
  mask->rect().SetSizeDelta({100, 100});
  mask->Add<RectMask>();
  Sprite s = testpages::SpriteOf(page, {0, 0, 64, 64});
  AddImage(*mask, {20, 20}, {0, 0}, s);      // inside
  AddImage(*mask, {20, 20}, {0, -80}, s);    // below the mask, on screen
  AddImage(scene.root(), {20, 20}, {300, 0}, s);  // off screen
  // A mask without area hides everything under it; an empty clip must not be taken for no clip.
  Node* empty = scene.root().AddChild("emptyMask");
  empty->rect().SetSizeDelta({0, 0});
  empty->Add<RectMask>();
  AddImage(*empty, {20, 20}, {}, s);
  Build();
  EXPECT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(backend.stats().drawCalls, 1);
}

TEST_F(DrawListTest, CanvasGroupsMultiplyAlphaDownTheTree) {
  struct Case {
    float outer, inner;
    bool innerIgnoresParents;
    int expectedAlpha;  // -1: nothing drawn
  };
  // Alphas multiply: 0.5 * 0.5 * 255 = 63.75 rounds to 64. The last case shows that a group at 0
  // does not end the walk, since a group below it may ignore its parents and draw in full.
  const Case cases[] = {
      {0.5f, 0.5f, false, 64},
      {0.5f, 0.5f, true, 128},
      {0, 1, false, -1},
      {0, 1, true, 255},
  };
  for (const Case& c : cases) {
    Scene s({200, 200});
    Node* outer = s.root().AddChild("outer");
    outer->Add<CanvasGroup>().alpha = c.outer;
    Node* inner = outer->AddChild("inner");
    auto& group = inner->Add<CanvasGroup>();
    group.alpha = c.inner;
    group.ignoreParentGroups = c.innerIgnoresParents;
    inner->Add<ui::Image>();
    builder.Build(s, backend, list);
    if (c.expectedAlpha < 0) {
      EXPECT_TRUE(list.vertices.empty());
    } else {
      ASSERT_EQ(list.vertices.size(), 4u);
      EXPECT_EQ(list.vertices[0].color.a, c.expectedAlpha);
      // GroupAlpha works out the same fade for a single node and must agree with what the builder
      // put in the vertices, within rounding.
      EXPECT_NEAR(GroupAlpha(*inner) * 255, c.expectedAlpha, 0.5f);
    }
  }
}

TEST_F(DrawListTest, InactiveNodesDisabledGraphicsAndClearColoursDrawNothing) {
  Node* hidden = scene.root().AddChild("hidden");
  hidden->SetActive(false);
  AddImage(*hidden, {10, 10});
  AddImage(scene.root(), {10, 10}).SetEnabled(false);
  AddImage(scene.root(), {10, 10}).SetAlpha(0);
  Node* off = scene.root().AddChild("groupOff");
  off->Add<CanvasGroup>().SetEnabled(false);
  off->Get<CanvasGroup>()->alpha = 0;
  AddImage(*off, {10, 10});  // a disabled group does not fade
  Build();
  // These 4 vertices belong to the image under groupOff; the three before it add none.
  EXPECT_EQ(list.vertices.size(), 4u);
}

TEST_F(DrawListTest, ConsecutiveQuadsShareABatch) {
  auto other = testpages::Solid("other", 32, 32);
  Sprite a = testpages::SpriteOf(page, {0, 0, 8, 8}), b = testpages::SpriteOf(other, {0, 0, 8, 8});
  for (int i = 0; i < 10; ++i) AddImage(scene.root(), {10, 10}, {i * 12.f - 60, 0}, a);
  Build();
  EXPECT_EQ(backend.stats().drawCalls, 1);
  EXPECT_EQ(backend.stats().textureSwitches, 1);
  EXPECT_EQ(backend.stats().vertices, 40);
  EXPECT_EQ(list.batches[0].indexCount, 60);
  EXPECT_EQ(list.indices.back(), 39);  // indices count from the batch's first vertex

  // The new row starts with b, so every image in it differs in page from the one before: one batch
  // for the first ten, then ten of one quad each.
  for (int i = 0; i < 10; ++i) AddImage(scene.root(), {10, 10}, {i * 12.f - 60, 20}, i % 2 ? a : b);
  Build();
  EXPECT_EQ(backend.stats().drawCalls, 11);
  EXPECT_EQ(backend.stats().textureSwitches, 11);
  // Nineteen quads of 4 vertices come before the last batch, and its indices start again from 0.
  EXPECT_EQ(list.batches.back().firstVertex, 76);
  EXPECT_EQ(list.indices.back(), 3);
}

TEST_F(DrawListTest, FailedPagesAreLeftOut) {
  auto broken = testpages::Broken("broken", 8, 8);
  broken->SetFailed();
  AddImage(scene.root(), {10, 10}, {}, testpages::SpriteOf(broken, {0, 0, 8, 8}));
  AddImage(scene.root(), {10, 10}, {}, testpages::SpriteOf(page, {0, 0, 8, 8}));
  Build();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].page, page.get());
}

// Shades the top of a graphic, as a gradient would.
struct TopTint : Behaviour, ui::VertexEffect {
  // Positions as the effect receives them, kept to show that they are in the node's local space.
  std::vector<Vec2> seen;
  void ModifyVertices(std::span<Vertex> vertices, const Rect& rect) override {
    for (Vertex& v : vertices) {
      seen.push_back(v.position);
      // The incoming alpha is kept, so tinting does not undo a fade.
      if (v.position.y == rect.y + rect.h) v.color = {0, 0, 255, v.color.a};
    }
  }
};

TEST_F(DrawListTest, AVertexEffectRecoloursInLocalSpace) {
  auto& image = AddImage(scene.root(), {40, 20}, {30, 30});
  auto& effect = image.node().Add<TopTint>();
  image.SetVertexEffect(&effect);
  Build();
  ASSERT_EQ(effect.seen.size(), 4u);
  EXPECT_EQ(effect.seen[0], (Vec2{-20, -10}));  // before the node's transform
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.vertices[0].color.b, 255);  // bottom-left keeps white
  EXPECT_EQ(list.vertices[0].color.r, 255);
  EXPECT_EQ(list.vertices[1].color.r, 0);    // top-left tinted
  // The image's centre is at (130, 130) and it is 20 high, so its top is at world y 140.
  EXPECT_FLOAT_EQ(list.vertices[1].position.y, 200 - 140);
}

}  // namespace

TEST_F(DrawListTest, GraphicsOfNoAreaAreLeftOut) {
  Sprite s = testpages::SpriteOf(page, {0, 0, 8, 8});
  AddImage(scene.root(), {0, 20}, {}, s);
  AddImage(scene.root(), {20, 0}, {}, s);
  // The size is fine here, but the scale flattens it to no width, so looking at the rect's size
  // alone would miss it.
  AddImage(scene.root(), {20, 20}, {}, s).node().rect().SetLocalScale(Vec2{0, 1});
  AddImage(scene.root(), {20, 20}, {}, s);
  Build();
  EXPECT_EQ(list.vertices.size(), 4u);
}

TEST_F(DrawListTest, AnOpaqueFullScreenImageHidesWhatIsUnderIt) {
  auto clear = testpages::Solid("clear", 8, 8, 255, 255, 255, 128);
  // Opaque in columns 0 to 3 and clear in 4 to 7, so whether a sprite hides anything depends on
  // the part of the page it uses.
  auto half = testpages::Make("half", 8, 8, [](int x, int, std::uint8_t* p) {
    p[0] = p[1] = p[2] = 255;
    p[3] = x < 4 ? 255 : 0;
  });
  struct Case {
    const char* what;
    std::function<void(ui::Image&)> setUp;
    bool hides;
  };
  const Case cases[] = {
      {"opaque sprite", [](ui::Image&) {}, true},
      {"plain colour", [](ui::Image& i) { i.SetSprite({}); }, true},
      {"faded", [](ui::Image& i) { i.SetAlpha(0.5f); }, false},
      {"translucent page", [&](ui::Image& i) { i.SetSprite(testpages::SpriteOf(clear, {0, 0, 8, 8})); }, false},
      {"opaque part of a page", [&](ui::Image& i) { i.SetSprite(testpages::SpriteOf(half, {0, 0, 4, 8})); }, true},
      {"straddling clear pixels", [&](ui::Image& i) { i.SetSprite(testpages::SpriteOf(half, {2, 0, 4, 8})); }, false},
      {"short of the screen", [](ui::Image& i) { i.node().rect().SetSizeDelta({200, 199}); }, false},
      {"turned", [](ui::Image& i) { i.node().rect().SetRotation(10); }, false},
  };
  Sprite s = testpages::SpriteOf(page, {0, 0, 8, 8});
  for (const Case& c : cases) {
    // The fixture's scene is reused here, so the previous case's images must go first.
    scene.Clear();
    AddImage(scene.root(), {20, 20}, {-50, 0}, s);  // same page: shares the cover's batch
    AddImage(scene.root(), {20, 20}, {50, 0});
    ui::Image& cover = AddImage(scene.root(), {200, 200}, {}, s);
    c.setUp(cover);
    AddImage(scene.root(), {30, 30}, {0, 0}, s);  // drawn after the cover
    Build();
    if (!c.hides) {
      // Four images, each still drawn as a quad.
      EXPECT_EQ(list.vertices.size(), 16u) << c.what;
      continue;
    }
    ASSERT_EQ(list.vertices.size(), 8u) << c.what;
    EXPECT_EQ(AreaOf(list), 200 * 200 + 30 * 30) << c.what;
    // The second quad is the 30 x 30 image on top, whose left edge is 100 - 15 = 85. It must
    // survive, since the cover hides just what was drawn before it.
    Bounds top = BoundsOf(list.vertices, 4, 4);
    EXPECT_FLOAT_EQ(top.x0, 85) << c.what;
    // Dropping the hidden quads moves the later vertices forward, so an index that was not
    // adjusted would point past the 8 that remain.
    for (const DrawBatch& b : list.batches)
      for (int i = 0; i < b.indexCount; ++i) EXPECT_LT(b.firstVertex + list.indices[b.firstIndex + i], 8) << c.what;
  }
}

TEST_F(DrawListTest, OverdrawCountsThePixelsInsideTheScreenAndClip) {
  AddImage(scene.root(), {100, 50});              // 5,000 px
  AddImage(scene.root(), {100, 100}, {100, 0});   // half off screen: 5,000 px
  Node* mask = scene.root().AddChild("mask");
  mask->rect().SetSizeDelta({20, 20});
  mask->Add<RectMask>();
  AddImage(*mask, {100, 100});  // 400 px inside the mask
  Build();
  // 5,000 + 5,000 + 400. The masked image lies over the first one and its pixels count again,
  // which is what makes this overdraw; the 40,000 below is the 200 x 200 screen.
  EXPECT_NEAR(backend.stats().pixels, 10400, 0.5);
  EXPECT_NEAR(backend.stats().overdraw(), 10400.0 / 40000, 1e-6);
}
