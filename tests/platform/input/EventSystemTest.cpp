/*
 * Feeds pointer positions straight into an EventSystem over a 1000 x 1000 scene and compares the
 * order of the events that handlers record. Boxes put nodes in known places, and the recorders
 * append node name and event kind to the fixture's log. The cases cover the climb to parent
 * handlers, the threshold between click and drag, and presses that are cut short.
 */
#include <gtest/gtest.h>

#include "platform/input/EventSystem.h"
#include "platform/input/PointerTestScene.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/ui/Button.h"

using namespace platform;
using pointer_test::Box;
using pointer_test::ClickRecorder;
using pointer_test::Recorder;
using EventLog = std::vector<std::string>;

namespace {

class EventSystemTest : public ::testing::Test {
 protected:
  // Declared before events, which is built from it.
  Scene scene{{1000, 1000}};
  EventSystem events{scene};
  EventLog log;

  void Tap(Vec2 p) {
    events.PointerDown(p);
    events.PointerUp(p);
  }
  void Drag(Vec2 from, Vec2 to, int steps = 4) {
    events.PointerDown(from);
    // The last step lands on the end point: from x 100 to 120 in 4 steps gives 105, 110, 115 and
    // 120.
    for (int i = 1; i <= steps; ++i) events.PointerMove(from + (to - from) * (float(i) / float(steps)));
    events.PointerUp(to);
  }
};

TEST_F(EventSystemTest, EventsGoUpToTheNearestHandler) {
  Node* button = Box(scene.root(), "button", {0, 0, 200, 100});
  button->Add<Recorder>(&log);
  // The pointer hits the label, as a child lies over its parent, but the label has no handler, so
  // the events climb to the button.
  Box(*button, "label", {10, 10, 50, 50});  // the text inside the button
  Tap({20, 20});
  EXPECT_EQ(log, (EventLog{"button:down", "button:up", "button:click"}));
  EXPECT_EQ(events.NodeUnderPoint({20, 20})->name(), "label");
}

TEST_F(EventSystemTest, EachEventKindFindsItsOwnHandler) {
  Node* outer = Box(scene.root(), "outer", {0, 0, 500, 500});
  outer->Add<Recorder>(&log);
  Node* inner = Box(*outer, "inner", {0, 0, 100, 100});
  inner->Add<ClickRecorder>(&log);
  Tap({10, 10});
  // The down and up go to the outer node, the click to the inner one.
  EXPECT_EQ(log, (EventLog{"outer:down", "outer:up", "inner:click"}));
}

struct ThresholdCase {
  float moved;
  bool withDragHandler;
  EventLog expected;
};

TEST_F(EventSystemTest, ClickOrDragByThreshold) {
  // The pointer travels in two halves. With 15 the first move, 7.5, is below the threshold and the
  // second passes it, so begin and drag come from the same move and the click is dropped.
  const ThresholdCase cases[] = {
      {5, true, {"n:down", "n:up", "n:click"}},
      {9.9f, true, {"n:down", "n:up", "n:click"}},
      {15, true, {"n:down", "n:begin", "n:drag", "n:up", "n:end"}},
      // Nobody takes the drag, so the press stays a click on the same node.
      {40, false, {"n:click"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moved);
    scene.Clear();
    log.clear();
    Node* n = Box(scene.root(), "n", {0, 0, 500, 500});
    if (c.withDragHandler)
      n->Add<Recorder>(&log);
    else
      n->Add<ClickRecorder>(&log);
    events.PointerDown({100, 100});
    events.PointerMove({100 + c.moved / 2, 100});
    events.PointerMove({100 + c.moved, 100});
    events.PointerUp({100 + c.moved, 100});
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(EventSystemTest, ThresholdIsASetting) {
  Node* n = Box(scene.root(), "n", {0, 0, 500, 500});
  n->Add<Recorder>(&log);
  events.SetDragThreshold(30);
  Drag({100, 100}, {120, 100});
  EXPECT_EQ(log.back(), "n:click");
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOnTheSameHandler) {
  Node* a = Box(scene.root(), "a", {0, 0, 100, 100});
  a->Add<ClickRecorder>(&log);
  Node* b = Box(scene.root(), "b", {200, 0, 100, 100});
  b->Add<ClickRecorder>(&log);
  // Far above the 200 and roughly 636 units dragged below, so a missing click is due to where the
  // release happens and not to a drag.
  events.SetDragThreshold(1000);
  Drag({50, 50}, {250, 50});
  Drag({50, 50}, {500, 500});
  EXPECT_TRUE(log.empty());
  Drag({50, 50}, {60, 60});
  EXPECT_EQ(log, (EventLog{"a:click"}));
}

TEST_F(EventSystemTest, UpGoesToThePressedNodeWhereverReleased) {
  Node* a = Box(scene.root(), "a", {0, 0, 100, 100});
  a->Add<Recorder>(&log);
  events.SetDragThreshold(5000);
  Drag({50, 50}, {900, 900});
  EXPECT_EQ(log, (EventLog{"a:down", "a:up"}));
  EXPECT_EQ(events.pointer().hit.get(), nullptr);  // released over nothing
}

TEST_F(EventSystemTest, DragReportsPositionsAndDeltas) {
  struct Tracker : Component, DragHandler {
    std::vector<Vec2> deltas;
    Vec2 press;
    void OnDrag(PointerEventData& d) override {
      deltas.push_back(d.delta);
      press = d.pressPosition;
    }
  };
  Node* n = Box(scene.root(), "n", {0, 0, 500, 500});
  auto& t = n->Add<Tracker>();
  events.PointerDown({10, 10});
  events.PointerMove({15, 10});  // under the threshold: no drag yet
  // The delta counts from the previous move at 15, not from the press at 10, so it is 15 and not
  // 20.
  events.PointerMove({30, 10});
  events.PointerMove({30, 40});
  events.PointerUp({30, 40});
  ASSERT_EQ(t.deltas.size(), 2u);
  EXPECT_EQ(t.deltas[0], (Vec2{15, 0}));
  EXPECT_EQ(t.deltas[1], (Vec2{0, 30}));
  EXPECT_EQ(t.press, (Vec2{10, 10}));
}

TEST_F(EventSystemTest, NonInteractableButtonEatsTheTap) {
  Node* panel = Box(scene.root(), "panel", {0, 0, 500, 500});
  panel->Add<ClickRecorder>(&log);
  Node* node = Box(*panel, "button", {0, 0, 100, 100});
  auto& button = node->Add<ui::Button>();
  int clicks = 0;
  button.AddClickListener([&] { ++clicks; });
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  // The group sits on the panel, so the button's own flag can be true again while its ancestor
  // alone stops the click.
  auto& group = panel->Add<CanvasGroup>();
  button.interactable = true;
  group.interactable = false;
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty());  // the panel behind never saw a click
}

TEST_F(EventSystemTest, DestroyedHandlerBetweenPressAndRelease) {
  Node* a = Box(scene.root(), "a", {0, 0, 100, 100});
  a->Add<Recorder>(&log);
  events.PointerDown({50, 50});
  a->Destroy();
  scene.FlushDestroys();
  // Well past the drag threshold, so a handler still remembered from the press would be called
  // here.
  events.PointerMove({90, 90});
  events.PointerUp({90, 90});
  EXPECT_EQ(log, (EventLog{"a:down"}));
}

TEST_F(EventSystemTest, CancelEndsADragWithoutAClick) {
  Node* a = Box(scene.root(), "a", {0, 0, 500, 500});
  a->Add<Recorder>(&log);
  events.PointerDown({50, 50});
  events.PointerMove({100, 50});
  events.CancelPointer();
  // Up comes before end, as in a normal release, but no click follows.
  EXPECT_EQ(log, (EventLog{"a:down", "a:begin", "a:drag", "a:up", "a:end"}));
  EXPECT_FALSE(events.pointerDown());
}

}  // namespace
