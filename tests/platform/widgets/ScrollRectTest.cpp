/*
 * Exercises a scroll view by dragging, by setting its velocity and by setting its normalized
 * position, and reads the result from the content's anchored position. With 2000 units of content
 * in a 500-unit viewport that position runs from 0 at the top to 1500 at the bottom. Pointer
 * events move the content at once, whereas gliding after a release needs the clock to advance and
 * the view to be stepped, which the frame helper does in that order.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerTestScene.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;
using pointer_test::Box;

namespace {

// A vertical list: a 400 x 500 viewport at (0, 0) with a 400 x 2000 content
// whose top is at the viewport's top, holding a button per 100 units.
class ScrollRectTest : public ::testing::Test {
 protected:
  Scene scene{{1000, 1000}};
  EventSystem events{scene};
  Clock clock{Clock::Mode::Manual, 1.0 / 60.0};
  Node* view = Box(scene.root(), "Scroll View", {0, 0, 400, 500});
  Node* viewport = Box(*view, "Viewport", {0, 0, 400, 500}, false);
  Node* content = viewport->AddChild("Content");
  ui::ScrollRect& scroll = view->Add<ui::ScrollRect>();
  int clicks = 0;

  void SetUp() override {
    viewport->Add<RectMask>();
    // Stretched across the viewport and hung from its top edge, so a size delta of (0, 2000) means
    // 400 wide and 2000 high, and the anchored y is the scrolled distance.
    content->rect().SetAnchors({0, 1}, {1, 1});
    content->rect().SetPivot({0, 1});
    content->rect().SetSizeDelta({0, 2000});
    for (int i = 0; i < 20; ++i) {
      Node* cell = Box(*content, "Cell" + std::to_string(i), {0, 0, 400, 100});
      cell->rect().SetAnchors({0, 1}, {0, 1});
      // Steps of 100 match the cell height, so the cells adjoin: the first sits at -100 and the
      // last at -2000, the content's end.
      cell->rect().SetAnchoredPosition({0, -100.f * float(i + 1)});
      cell->Add<ui::Button>().AddClickListener([this] { ++clicks; });
    }
    scroll.SetContent(content);
    scroll.SetViewport(viewport);
  }
  float y() const { return content->rect().anchoredPosition().y; }
  void Frame() {
    clock.BeginFrame();
    scroll.Step(clock.unscaledDeltaTime());
  }
  // One move per frame, as a finger would.
  void Swipe(Vec2 from, Vec2 to, int frames) {
    // The frames between the moves give the view time over which to measure a velocity. None
    // follows the release, so a caller can read the position before the glide begins.
    events.PointerDown(from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
      events.PointerMove(from + (to - from) * (float(i) / float(frames)));
      Frame();
    }
    events.PointerUp(to);
  }
};

TEST_F(ScrollRectTest, DragOnACellScrollsTheViewInsteadOfClicking) {
  events.PointerDown({200, 450});
  events.PointerMove({200, 470});  // past the threshold; the first 10 px start the drag
  // The drag counts from 470, where it started, not from the press at 450: 670 - 470 = 200.
  events.PointerMove({200, 670});
  events.PointerUp({200, 670});
  EXPECT_FLOAT_EQ(y(), 200);
  EXPECT_EQ(clicks, 0);
  // A tap still clicks the cell.
  events.PointerDown({200, 450});
  events.PointerUp({200, 450});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ClampedToTheContent) {
  events.PointerDown({200, 250});
  events.PointerMove({200, 280});
  // The drag began at 280, so this asks for -180 and is held at 0.
  events.PointerMove({200, 100});  // pulling down past the top
  EXPECT_FLOAT_EQ(y(), 0);
  // Measured from the start of the drag, 900 - 280 = 620. The distance cut off at the top is not
  // carried over, so the content stays under the finger.
  events.PointerMove({200, 900});
  EXPECT_FLOAT_EQ(y(), 620);
  events.PointerMove({200, 2900});  // far past the bottom
  EXPECT_FLOAT_EQ(y(), 1500);
  events.PointerUp({200, 2900});
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, GlidesAfterReleaseAndSlowsDown) {
  Swipe({200, 100}, {200, 400}, 10);  // 30 units a frame: 1800 per second
  EXPECT_GT(scroll.velocity().y, 1000);
  float released = y();
  Frame();
  float first = y() - released;
  EXPECT_GT(first, 0);
  float last = first;
  for (int i = 0; i < 30; ++i) {
    float before = y();
    Frame();
    float step = y() - before;
    // Steps may not grow during the glide; the small tolerance allows for float rounding.
    EXPECT_LE(step, last + 1e-3f);
    last = step;
  }
  EXPECT_GT(y(), released + 300);
  // It comes to rest, inside the content.
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(scroll.velocity(), (Vec2{}));
  EXPECT_LE(y(), 1500);
}

TEST_F(ScrollRectTest, DecelerationKeepsTheRateEachSecond) {
  scroll.SetVelocity({0, 1000});
  content->rect().SetAnchoredPosition({0, 100});
  // Sixty frames make one second, in which 1000 drops to about 135. The glide covers roughly 430
  // units from 100, well short of the end at 1500, where the velocity would be cut to zero.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(scroll.velocity().y, 135, 1);
}

TEST_F(ScrollRectTest, StopsAtTheEndAndOnAPress) {
  // One frame at this speed covers more than 1600 units, beyond the 1500 available, so the end is
  // reached in a single step.
  scroll.SetVelocity({0, 100000});
  Frame();
  EXPECT_FLOAT_EQ(y(), 1500);
  EXPECT_EQ(scroll.velocity().y, 0);

  content->rect().SetAnchoredPosition({0, 500});
  scroll.SetVelocity({0, 2000});
  // No move and no frame follow, so the press alone has to stop the glide.
  events.PointerDown({200, 250});
  EXPECT_EQ(scroll.velocity().y, 0);
  events.PointerUp({200, 250});
}

TEST_F(ScrollRectTest, NormalizedPosition) {
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);  // the top is shown
  // The scale runs upwards, 1 at the top and 0 at the bottom, so 0.5 is half of the 1500 units.
  scroll.SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(y(), 750);
  scroll.SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(y(), 1500);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ShortContentRestsAtItsPivotEnd) {
  // Shorter than the viewport, so there is no range to scroll: a frame brings the offset of 50
  // back to 0, and a drag cannot move it.
  content->rect().SetSizeDelta({0, 300});
  content->rect().SetAnchoredPosition({0, 50});
  Frame();
  EXPECT_FLOAT_EQ(y(), 0);
  events.PointerDown({200, 250});
  events.PointerMove({200, 400});
  events.PointerUp({200, 400});
  EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollRectTest, HorizontalOnlyIgnoresVerticalMovement) {
  scroll.horizontal = true;
  scroll.vertical = false;
  // The content stretches with the viewport, so 1600 is added to its 400, giving 2000 units of
  // width to scroll through.
  content->rect().SetSizeDelta({1600, 500});
  events.PointerDown({300, 250});
  events.PointerMove({200, 400});
  // The previous move started the drag; this one pulls 100 to the left, so x becomes negative.
  events.PointerMove({100, 400});
  events.PointerUp({100, 400});
  EXPECT_EQ(y(), 0);
  EXPECT_LT(content->rect().anchoredPosition().x, 0);
}

}  // namespace
