/*
 * Places overlapping boxes and asks Raycast for the topmost node at a point. The tests change
 * sibling order, group flags, masks or transforms and watch the answer move to another node or to
 * nullptr.
 */
#include <gtest/gtest.h>

#include "platform/input/Raycaster.h"
#include "platform/input/PointerTestScene.h"
#include "platform/scene/CanvasGroup.h"

using namespace platform;
using pointer_test::Box;

namespace {

class RaycastTest : public ::testing::Test {
 protected:
  Scene scene{{1000, 1000}};
  Node& root = scene.root();
  Node* Hit(Vec2 p) { return Raycast(root, p); }
};

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreOnTop) {
  Node* back = Box(root, "back", {0, 0, 500, 500});
  Node* front = Box(root, "front", {100, 100, 200, 200});
  // Spans 400 to 450, clear of front, which ends at 300, so the hit at 420 is decided between
  // parent and child.
  Node* child = Box(*back, "child", {400, 400, 50, 50});
  EXPECT_EQ(Hit({150, 150}), front);
  EXPECT_EQ(Hit({50, 50}), back);
  EXPECT_EQ(Hit({420, 420}), child);
  EXPECT_EQ(Hit({700, 700}), nullptr);
  // Moving the back box to the front changes the answer.
  back->SetAsLastSibling();
  EXPECT_EQ(Hit({150, 150}), back);
}

TEST_F(RaycastTest, PassesOverWhatCannotBeHit) {
  // Added first and so lowest; it is hit only if the boxes stacked on it are passed over, each for
  // a reason of its own.
  Node* below = Box(root, "below", {0, 0, 500, 500});
  Node* inactive = Box(root, "inactive", {0, 0, 500, 500});
  inactive->SetActive(false);
  Node* notTarget = Box(root, "notTarget", {0, 0, 500, 500});
  notTarget->Get<ui::Image>()->raycastTarget = false;
  Node* disabled = Box(root, "disabled", {0, 0, 500, 500});
  disabled->Get<ui::Image>()->SetEnabled(false);
  Node* collapsed = Box(root, "collapsed", {0, 0, 500, 500});
  // A zero scale leaves no area, which puts the child inside it out of reach too.
  collapsed->rect().SetLocalScale(Vec3{0, 0, 1});
  Box(*collapsed, "underCollapsed", {0, 0, 500, 500});
  Node* dying = Box(root, "dying", {0, 0, 500, 500});
  // No flush follows, so being marked for destruction must be enough to take the node out of the
  // search.
  dying->Destroy();
  Node* bare = Box(root, "bare", {0, 0, 500, 500}, false);  // no target at all
  (void)bare;
  EXPECT_EQ(Hit({10, 10}), below);
}

TEST_F(RaycastTest, CanvasGroupsThatDoNotBlockLetThePointerThrough) {
  Node* below = Box(root, "below", {0, 0, 500, 500});
  Node* panel = Box(root, "panel", {0, 0, 500, 500}, false);
  auto& group = panel->Add<CanvasGroup>();
  Node* button = Box(*panel, "button", {0, 0, 100, 100});
  Node* own = Box(*panel, "own", {200, 200, 100, 100}, false);
  auto& ownGroup = own->Add<CanvasGroup>();
  ownGroup.ignoreParentGroups = true;
  Node* ownChild = Box(*own, "ownChild", {0, 0, 100, 100});

  EXPECT_EQ(Hit({50, 50}), button);
  group.blocksRaycasts = false;
  EXPECT_EQ(Hit({50, 50}), below);
  // A group that ignores its parents decides for itself.
  EXPECT_EQ(Hit({250, 250}), ownChild);
  EXPECT_EQ(GroupsBlockRaycasts(*ownChild), true);
  // The parent group counts again, and its blocksRaycasts is still false.
  ownGroup.ignoreParentGroups = false;
  EXPECT_EQ(Hit({250, 250}), below);
  // A disabled group has no say.
  group.SetEnabled(false);
  EXPECT_EQ(Hit({50, 50}), button);
}

TEST_F(RaycastTest, MasksClipTheirSubtree) {
  Node* below = Box(root, "below", {0, 0, 1000, 1000});
  Node* viewport = Box(root, "viewport", {100, 100, 200, 200}, false);
  viewport->Add<RectMask>();
  // Spans y -200 to 600 in root units while the viewport covers 100 to 300, so y 150 hits it and y
  // 50 falls through to below.
  Node* content = Box(*viewport, "content", {0, -300, 200, 800});
  Node* deep = Box(*content, "deep", {0, 0, 50, 50});
  EXPECT_EQ(Hit({150, 150}), content);
  // Inside the content but outside the mask.
  EXPECT_EQ(Hit({150, 50}), below);
  EXPECT_EQ(Hit({150, 650}), below);
  (void)deep;
}

TEST_F(RaycastTest, RotatedAndScaledRects) {
  Node* square = root.AddChild("square");
  square->Add<ui::Image>();
  square->rect().SetAnchors({0, 0}, {0, 0});
  square->rect().SetAnchoredPosition({500, 500});
  square->rect().SetSizeDelta({100, 100});
  // Half the diagonal is 50 * 1.414 = 70.7. (560, 500) is 60 from the centre along it, while (545,
  // 545) is out because 45 + 45 = 90 exceeds 70.7.
  square->rect().SetRotation(45);
  // Beyond the unrotated square's edge (550) but inside the diamond (570.7).
  EXPECT_EQ(Hit({560, 500}), square);
  // Inside the unrotated square's corner, outside the diamond.
  EXPECT_EQ(Hit({545, 545}), nullptr);
  square->rect().SetRotation(0);
  // Doubling about the centre gives 400 to 600, so 590 is inside and 610 outside.
  square->rect().SetLocalScale(Vec3{2, 2, 1});
  EXPECT_EQ(Hit({590, 590}), square);
  EXPECT_EQ(Hit({610, 500}), nullptr);
}

}  // namespace
