/*
 * Checks where layout groups put their children and how large groups and fitters become. The
 * fixture offers a 500 x 600 panel, a helper that adds children of a given size, and one that
 * turns world rects into offsets measured downwards from the panel's upper-left corner. A test
 * sets up a group, adds children, runs the layout and compares offsets and sizes. Several run it
 * again after a change, because the pass is expected to react to changes and to leave an unchanged
 * panel alone.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Layout groups on a node whose upper-left corner is at (0, 1000) in a
// 1000 x 1000 scene, so child world rects read directly.
class LayoutTest : public ::testing::Test {
 protected:
  Scene scene{{1000, 1000}};
  Node* panel = scene.root().AddChild("Panel");

  // Anchors and pivot share the upper-left corner, so resizing the panel leaves that corner, and
  // with it the origin of the measured offsets, in place.
  void SetUp() override {
    panel->rect().SetAnchors({0, 1}, {0, 1});
    panel->rect().SetPivot({0, 1});
    panel->rect().SetSizeDelta({500, 600});
  }
  Node* Child(Vec2 size = {50, 50}, Node* parent = nullptr) {
    Node* p = parent ? parent : panel;
    Node* n = p->AddChild("c" + std::to_string(p->childCount()));
    n->rect().SetSizeDelta(size);
    return n;
  }
  // World rect of a node (axis-aligned nodes only).
  static Rect World(const Node& n) {
    // Corner 0 is used as the lower left and corner 2 as the upper right; width and height are
    // their differences, which holds only without rotation.
    Vec2 c[4];
    n.rect().WorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  // Offset of a node's upper-left corner from the panel's upper-left corner, y down.
  Vec2 TopLeft(const Node& n) const {
    Rect r = World(n);
    // World y points up, so the rect's top edge is subtracted from the scene height of 1000. A
    // cell with its top at 993 gives 7.
    return {r.x, 1000 - (r.y + r.h)};
  }
};

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
  auto& grid = panel->Add<GridLayoutGroup>();
  grid.cellSize = {100, 80};
  grid.spacing = {10, 20};
  // The 5 shows up as the left inset and the 7 as the top inset in the offsets below.
  grid.padding = {5, 0, 7, 0};
  // Deliberately not the cell size: the grid must resize children to 100 x 80.
  for (int i = 0; i < 7; ++i) Child({30, 30});
  RunLayout(scene);
  // (500 - 5 + 10) / 110 = 4 columns.
  EXPECT_EQ(TopLeft(*panel->child(0)), (Vec2{5, 7}));
  // The fourth column starts at 5 + 3 * 110 = 335. The fifth child wraps to the second row, at 7 +
  // 80 + 20 = 107.
  EXPECT_EQ(TopLeft(*panel->child(3)), (Vec2{335, 7}));
  EXPECT_EQ(TopLeft(*panel->child(4)), (Vec2{5, 107}));
  EXPECT_EQ(World(*panel->child(6)).size(), (Vec2{100, 80}));
  EXPECT_EQ(grid.PreferredSize().y, 7 + 80 + 20 + 80);
}

TEST_F(LayoutTest, GridConstraintsAxesAndAlignment) {
  struct Case {
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Axis axis;
    ChildAlignment alignment;
    Vec2 secondAt, lastAt;
  };
  using C = GridLayoutGroup::Constraint;
  using A = GridLayoutGroup::Axis;
  // Five children in 100 x 100 cells without spacing, checked by the second and the last child.
  // With two fixed rows the grid needs three columns, so the last child is second in the lower
  // row, at (100, 100). Filling vertically in two columns takes three rows, so the second child
  // goes below the first.
  const Case cases[] = {
      {C::FixedColumnCount, 2, A::Horizontal, ChildAlignment::UpperLeft, {100, 0}, {0, 200}},
      {C::FixedRowCount, 2, A::Horizontal, ChildAlignment::UpperLeft, {100, 0}, {100, 100}},
      {C::FixedColumnCount, 2, A::Vertical, ChildAlignment::UpperLeft, {0, 100}, {100, 100}},
      // Two columns of 100 centred in 500: they start at 150.
      {C::FixedColumnCount, 2, A::Horizontal, ChildAlignment::UpperCenter, {250, 0}, {150, 200}},
      // Three rows of 100 at the bottom of 600.
      {C::FixedColumnCount, 2, A::Horizontal, ChildAlignment::LowerRight, {400, 300}, {300, 500}},
  };
  for (int i = 0; i < 5; ++i) Child();
  for (const auto& c : cases) {
    // Names the failing table row by its index.
    SCOPED_TRACE(int(&c - cases));
    if (auto* old = panel->Get<GridLayoutGroup>()) old->SetEnabled(false);
    auto& grid = panel->Add<GridLayoutGroup>();
    grid.constraint = c.constraint;
    grid.constraintCount = c.count;
    grid.startAxis = c.axis;
    grid.childAlignment = c.alignment;
    // Lays out this one grid directly, without a pass over the scene.
    grid.LayoutNow();
    EXPECT_EQ(TopLeft(*panel->child(1)), c.secondAt);
    EXPECT_EQ(TopLeft(*panel->child(4)), c.lastAt);
  }
}

TEST_F(LayoutTest, InactiveChildrenLeaveNoGapAndChangesAreSeen) {
  auto& grid = panel->Add<GridLayoutGroup>();
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 1;
  Node* a = Child();
  Node* b = Child();
  Node* c = Child();
  RunLayout(scene);
  EXPECT_EQ(TopLeft(*c), (Vec2{0, 200}));
  // The grid closes up: the third child moves from 200 to 100, as if the second were not there.
  b->SetActive(false);
  RunLayout(scene);
  EXPECT_EQ(TopLeft(*c), (Vec2{0, 100}));
  // The order is now c, a, then the inactive b. The new child d comes after them and lands in the
  // third active place, at 200.
  c->SetAsFirstSibling();
  RunLayout(scene);
  EXPECT_EQ(TopLeft(*c), (Vec2{0, 0}));
  EXPECT_EQ(TopLeft(*a), (Vec2{0, 100}));
  Node* d = Child();
  RunLayout(scene);
  EXPECT_EQ(TopLeft(*d), (Vec2{0, 200}));
}

TEST_F(LayoutTest, NothingIsRedoneWhenNothingChanged) {
  auto& grid = panel->Add<GridLayoutGroup>();
  Node* a = Child();
  RunLayout(scene);
  // Moved by hand: an unchanged layout leaves it there...
  a->rect().SetAnchoredPosition({333, -333});
  RunLayout(scene);
  EXPECT_EQ(a->rect().anchoredPosition(), (Vec2{333, -333}));
  // ...until something it depends on changes.
  grid.spacing = {1, 1};
  RunLayout(scene);
  EXPECT_EQ(TopLeft(*a), (Vec2{0, 0}));
  panel->rect().SetSizeDelta({900, 600});
  // Moved away again after the resize; otherwise the child would already be at (0, 0) and the
  // check would prove nothing.
  a->rect().SetAnchoredPosition({333, -333});
  RunLayout(scene);
  EXPECT_EQ(TopLeft(*a), (Vec2{0, 0}));
}

TEST_F(LayoutTest, VerticalStacksAndAligns) {
  auto& v = panel->Add<VerticalLayoutGroup>();
  v.spacing = 10;
  v.padding = {20, 0, 30, 0};
  v.childAlignment = ChildAlignment::UpperCenter;
  Node* a = Child({100, 50});
  Node* b = Child({200, 70});
  RunLayout(scene);
  // Centred in the padded width: (20 + (480 - 100) / 2).
  EXPECT_EQ(TopLeft(*a), (Vec2{210, 30}));
  // The wider child is centred the same way: 20 + (480 - 200) / 2 = 160. Its top is 30 + 50 + 10 =
  // 90.
  EXPECT_EQ(TopLeft(*b), (Vec2{160, 90}));
  // The preferred width is the widest child plus the padding, 200 + 20; the heights add up
  // instead.
  EXPECT_EQ(v.PreferredSize(), (Vec2{220, 30 + 50 + 10 + 70}));
  EXPECT_EQ(World(*b).size(), (Vec2{200, 70}));
}

TEST_F(LayoutTest, VerticalControlsAndExpands) {
  auto& v = panel->Add<VerticalLayoutGroup>();
  v.childControlWidth = true;
  v.childForceExpandWidth = true;
  v.childControlHeight = true;
  v.childForceExpandHeight = true;
  Node* a = Child({100, 100});
  Node* b = Child({100, 200});
  RunLayout(scene);
  // Plain nodes want no size, so they share the whole height; widths fill the panel.
  EXPECT_EQ(World(*a).size(), (Vec2{500, 300}));
  EXPECT_EQ(World(*b).size(), (Vec2{500, 300}));
  EXPECT_EQ(TopLeft(*b), (Vec2{0, 300}));
  // Stable: a second pass does not grow them further.
  panel->rect().SetSizeDelta({500, 400});
  RunLayout(scene);
  // After the panel shrinks to 400 the shares are 200, so the earlier result of 300 is not taken
  // as a wish.
  EXPECT_EQ(World(*b).size(), (Vec2{500, 200}));
}

TEST_F(LayoutTest, HorizontalExpandsWithoutResizing) {
  auto& h = panel->Add<HorizontalLayoutGroup>();
  h.childForceExpandWidth = true;
  h.childAlignment = ChildAlignment::MiddleLeft;
  Node* a = Child({100, 100});
  Node* b = Child({100, 100});
  RunLayout(scene);
  // Each slot is 250 wide; children keep 100 and sit at the slot's left.
  EXPECT_EQ(TopLeft(*a), (Vec2{0, 250}));
  EXPECT_EQ(TopLeft(*b), (Vec2{250, 250}));
  EXPECT_EQ(World(*b).size(), (Vec2{100, 100}));
}

TEST_F(LayoutTest, FitterSizesScrollContent) {
  auto& grid = panel->Add<GridLayoutGroup>();
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  grid.cellSize = {150, 150};
  grid.spacing = {0, 10};
  auto& fitter = panel->Add<ContentSizeFitter>();
  // Just the height is fitted, so the width stays at the panel's 500.
  fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 7; ++i) Child();
  RunLayout(scene);
  // Seven cells in three columns need three rows with two gaps, 470 in all.
  EXPECT_EQ(panel->rect().size(), (Vec2{500, 3 * 150 + 2 * 10}));
  // Six active cells fill two rows, so the content must shrink to 310 as well as grow. The last
  // visible cell is third in the second row, at x 300 and y 150 + 10.
  panel->child(6)->SetActive(false);
  RunLayout(scene);
  EXPECT_EQ(panel->rect().size().y, 2 * 150 + 10);
  EXPECT_EQ(TopLeft(*panel->child(5)), (Vec2{300, 160}));
}

TEST_F(LayoutTest, NestedGroupsSettleInOnePass) {
  // A vertical list of rows; each row is a horizontal group fitted to its children.
  auto& v = panel->Add<VerticalLayoutGroup>();
  v.spacing = 5;
  Node* rows[2];
  for (auto& row : rows) {
    // Starts at 10 x 10, far from the fitted size, so a list that placed its rows before they were
    // fitted would give wrong offsets.
    row = Child({10, 10});
    // With a centred pivot, growing a row also moves its upper-left corner, so the list has to
    // allow for the final size.
    row->rect().SetPivot({0.5f, 0.5f});
    auto& h = row->Add<HorizontalLayoutGroup>();
    h.spacing = 2;
    auto& f = row->Add<ContentSizeFitter>();
    f.horizontalFit = f.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Child({40, 60}, row);
    Child({40, 30}, row);
  }
  RunLayout(scene);
  // Widths add up, 40 + 2 + 40, while the height is that of the taller child. The second row
  // therefore starts at 60 + 5 = 65.
  EXPECT_EQ(World(*rows[0]).size(), (Vec2{82, 60}));
  EXPECT_EQ(TopLeft(*rows[1]), (Vec2{0, 65}));
  EXPECT_EQ(TopLeft(*rows[1]->child(1)), (Vec2{42, 65}));
  EXPECT_EQ(v.PreferredSize().y, 125);
}

TEST_F(LayoutTest, DestroyedAndInactiveGroupsAreSkipped) {
  Node* inner = Child({100, 100});
  inner->Add<GridLayoutGroup>();
  Node* cell = Child({10, 10}, inner);
  inner->Destroy();
  scene.FlushDestroys();
  RunLayout(scene);  // no dangling group
  Node* hidden = Child({100, 100});
  // Made inactive before the group is added, so the group has not been awake when the next pass
  // runs and must leave the cell at (7, 7).
  hidden->SetActive(false);
  hidden->Add<GridLayoutGroup>();
  cell = Child({10, 10}, hidden);
  cell->rect().SetAnchoredPosition({7, 7});
  RunLayout(scene);
  EXPECT_EQ(cell->rect().anchoredPosition(), (Vec2{7, 7}));
  hidden->SetActive(true);  // Awake now: it joins the pass
  RunLayout(scene);
  EXPECT_NE(cell->rect().anchoredPosition(), (Vec2{7, 7}));
}

}  // namespace
