/*
 * Builds small scenes in memory and checks what the node tree, the behaviour hooks and the
 * rectangle maths report back. A scene owns a root node, nodes are added below it through
 * AddChild, and no frame loop runs, so the tests step time by hand with RunStarts, RunUpdates and
 * FlushDestroys. The hook tests share a string log between the test body and a recording
 * behaviour, and compare its exact order. The geometry tests pass a screen size to the scene,
 * because positions and stretched sizes are worked out from it down through the parents.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

using namespace platform;

namespace {
// Appends "<node name>:<hook>" to a vector that the test owns. Only a pointer is held, so the
// vector has to be declared before the scene: destroying the scene can still call OnDestroy.
struct Recorder : Behaviour {
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void Awake() override { log->push_back(node().name() + ":awake"); }
  void Start() override { log->push_back(node().name() + ":start"); }
  void Update() override { log->push_back(node().name() + ":update"); }
  void OnDestroy() override { log->push_back(node().name() + ":destroy"); }
};
}  // namespace

TEST(Node, FindsByRelativePathAndReportsPath) {
  Scene scene;
  Node* bg = scene.root().AddChild("Canvas")->AddChild("BG");
  Node* close = bg->AddChild("Close");
  EXPECT_EQ(scene.Find("Canvas/BG/Close"), close);
  EXPECT_EQ(scene.Find("/Canvas/BG/Close"), close);
  EXPECT_EQ(bg->Find("Close"), close);
  // A missing step in the middle ends the search with null, even though a "Close" exists directly
  // under bg.
  EXPECT_EQ(bg->Find("Missing/Close"), nullptr);
  EXPECT_EQ(close->Path(), "Canvas/BG/Close");
}

TEST(Node, SiblingOrderAndActiveFlags) {
  Scene scene;
  Node& root = scene.root();
  Node* a = root.AddChild("a");
  Node* b = root.AddChild("b");
  Node* c = root.AddChild("c");
  // The order goes from a, b, c to c, a, b, which pushes a to index 1. Making a the last sibling
  // then gives c, b, a.
  c->SetSiblingIndex(0);
  EXPECT_EQ(root.child(0), c);
  EXPECT_EQ(a->siblingIndex(), 1);
  a->SetAsLastSibling();
  EXPECT_EQ(root.child(2), a);
  Node* leaf = b->AddChild("leaf");
  b->SetActive(false);
  // Switching off b leaves the leaf's own flag alone; only the value combined with its ancestors
  // changes, so reactivating b is enough to bring the leaf back.
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_FALSE(leaf->activeInHierarchy());
  b->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
}

TEST(Node, HandlesGoNullAfterDeferredDestroy) {
  Scene scene;
  Node* n = scene.root().AddChild("n");
  Node* child = n->AddChild("child");
  // Both handles are taken before the destroy. The child is never destroyed by name, so its handle
  // going null shows that the whole subtree goes with n.
  NodeRef ref = n->ref(), childRef = child->ref();
  n->Destroy();
  EXPECT_TRUE(ref);  // still there until the end of the frame
  scene.FlushDestroys();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene.root().childCount(), 0u);
}

TEST(Node, LifeCycleHooksRunInOrder) {
  std::vector<std::string> log;  // outlives the scene, whose teardown logs
  Scene scene;
  Node* n = scene.root().AddChild("n");
  // The node is active and no build is open, so Awake has already run when Add returns.
  n->Add<Recorder>(&log);
  EXPECT_EQ(log, (std::vector<std::string>{"n:awake"}));
  scene.RunStarts();
  scene.RunUpdates();
  // The second round adds an update but no second start: Start runs once per behaviour.
  scene.RunStarts();
  scene.RunUpdates();
  n->Destroy();
  scene.FlushDestroys();
  EXPECT_EQ(log, (std::vector<std::string>{"n:awake", "n:start", "n:update", "n:update", "n:destroy"}));
}

TEST(Node, InactiveBehaviourAwakesWhenActivated) {
  std::vector<std::string> log;  // outlives the scene, whose teardown logs
  Scene scene;
  Node* n = scene.root().AddChild("n");
  n->SetActive(false);
  n->Add<Recorder>(&log);
  scene.RunStarts();
  scene.RunUpdates();
  EXPECT_TRUE(log.empty());
  // Activation has to supply the Awake that Add held back, and it must come before Start and
  // Update.
  n->SetActive(true);
  scene.RunStarts();
  scene.RunUpdates();
  EXPECT_EQ(log, (std::vector<std::string>{"n:awake", "n:start", "n:update"}));
}

TEST(Node, BuildDefersAwakeUntilCloneIsWhole) {
  std::vector<std::string> log;  // outlives the scene, whose teardown logs
  Scene scene;
  scene.BeginBuild();
  Node* n = scene.root().AddChild("n");
  n->Add<Recorder>(&log);
  EXPECT_TRUE(log.empty());
  scene.EndBuild();
  EXPECT_EQ(log, (std::vector<std::string>{"n:awake"}));
}

TEST(RectTransform, AnchorsPivotAndWorldPosition) {
  Scene scene({1000, 2000});
  Node* panel = scene.root().AddChild("panel");
  RectTransform& r = panel->rect();
  r.SetAnchors({0, 0}, {1, 1});
  r.SetSizeDelta({-100, -200});  // 50 px inset left/right, 100 top/bottom
  // The anchors span the full parent, so the size is parent plus delta: 1000 - 100 = 900 and 2000
  // - 200 = 1800.
  EXPECT_EQ(r.size(), (Vec2{900, 1800}));
  EXPECT_EQ(r.worldPosition(), (Vec2{500, 1000}));

  Node* corner = panel->AddChild("corner");
  // The panel covers x 50 to 950 and y 100 to 1900, so this anchor is the point (950, 1900). With
  // the pivot also at the top right, the offset moves that same corner.
  corner->rect().SetAnchors({1, 1}, {1, 1});
  corner->rect().SetPivot({1, 1});
  corner->rect().SetSizeDelta({100, 50});
  corner->rect().SetAnchoredPosition({-10, -10});
  Vec2 corners[4];
  corner->rect().WorldCorners(corners);
  EXPECT_FLOAT_EQ(corners[2].x, 940);   // right edge: 950 - 10
  EXPECT_FLOAT_EQ(corners[2].y, 1890);  // top edge: 1900 - 10
  // Index 0 is the bottom left corner: 940 less the width of 100.
  EXPECT_FLOAT_EQ(corners[0].x, 840);

  panel->rect().SetLocalScale(Vec2{2, 2});
  corner->rect().WorldCorners(corners);
  // Scaling works about the panel's pivot at x 500. The edge was 440 away from it and is now 880
  // away, at 1380.
  EXPECT_FLOAT_EQ(corners[2].x, 500 + 440 * 2);

  // The setter has to undo the panel's doubled scale to find the matching local offset, hence the
  // small tolerance.
  corner->rect().SetWorldPosition({100, 100});
  EXPECT_NEAR(corner->rect().worldPosition().x, 100, 1e-3);
  EXPECT_NEAR(corner->rect().worldPosition().y, 100, 1e-3);
}

TEST(RectTransform, RotationAndPointConversion) {
  Scene scene({1000, 1000});
  Node* n = scene.root().AddChild("n");
  n->rect().SetSizeDelta({200, 100});
  n->rect().SetRotation(90);
  // Turned about its centre (500, 500), the 200 by 100 box covers x 450 to 550 and y 400 to 600.
  // Without the rotation both expectations would be reversed.
  EXPECT_TRUE(n->rect().ContainsWorldPoint({500, 590}));   // long side now vertical
  EXPECT_FALSE(n->rect().ContainsWorldPoint({590, 500}));
  // The point lies 100 above the centre; undoing the quarter turn puts it 100 along the node's own
  // x axis.
  Vec2 local = n->rect().WorldToLocal({500, 600});
  EXPECT_NEAR(local.x, 100, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
}

TEST(Node, ReparentKeepsWorldPosition) {
  Scene scene({1000, 1000});
  Node* a = scene.root().AddChild("a");
  a->rect().SetAnchoredPosition({100, 0});
  Node* b = scene.root().AddChild("b");
  Node* item = a->AddChild("item");
  Vec2 before = item->rect().worldPosition();
  // Node a sits 100 to the right of b, so keeping the local offset instead of the world position
  // would shift the item's x by 100.
  item->SetParent(b, true);
  EXPECT_EQ(item->parent(), b);
  EXPECT_NEAR(item->rect().worldPosition().x, before.x, 1e-3);
}

TEST(RectTransform, CachedValuesFollowParentChanges) {
  Scene scene({1000, 1000});
  Node* parent = scene.root().AddChild("parent");
  parent->rect().SetSizeDelta({400, 400});
  Node* child = parent->AddChild("child");
  child->rect().SetAnchors({0, 0}, {1, 1});
  child->rect().SetSizeDelta({0, 0});
  // This read before the change matters: a size remembered here must be dropped when the parent is
  // resized.
  EXPECT_EQ(child->rect().size(), (Vec2{400, 400}));
  parent->rect().SetSizeDelta({600, 200});
  EXPECT_EQ(child->rect().size(), (Vec2{600, 200}));
  // The new screen size has to reach a grandchild of the root: its centre moves to half of 2000 by
  // 1000.
  scene.SetScreenSize({2000, 1000});
  EXPECT_EQ(child->rect().worldPosition(), (Vec2{1000, 500}));
}

TEST(RectTransform, ANodeScaledToNothingCoversNoPoint) {
  Scene scene({1000, 1000});
  Node* n = scene.root().AddChild("n");
  // A zero scale has no inverse, so world points cannot be mapped back into the node. Even the
  // point it collapses onto must count as outside.
  n->rect().SetLocalScale(Vec2{0, 0});
  EXPECT_FALSE(n->rect().ContainsWorldPoint({500, 500}));
  EXPECT_FALSE(n->rect().ContainsWorldPoint({0, 0}));
}
