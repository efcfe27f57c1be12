/*
 * Checks that a slider's value, the anchors of its fill and handle, and its change listener agree,
 * whether the value comes from a call or from the pointer. The fixture builds one slider in a
 * scene, and pointer tests send scene coordinates through an EventSystem on that scene. Each
 * change reported to the listener is appended to a list, so a test can count notifications as well
 * as read the final value.
 */
#include <gtest/gtest.h>

#include "platform/input/EventSystem.h"
#include "platform/input/PointerTestScene.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

using namespace platform;
using pointer_test::Box;

namespace {

// A 400 x 40 slider at (100, 100) with a fill area and a handle area the same size.
class SliderTest : public ::testing::Test {
 protected:
  // Declaration order matters here: events and node are built from scene, and slider lives on
  // node.
  Scene scene{{1000, 1000}};
  EventSystem events{scene};
  Node* node = Box(scene.root(), "Slider", {100, 100, 400, 40});
  ui::Slider& slider = node->Add<ui::Slider>();
  Node* fill = nullptr;
  Node* handle = nullptr;
  std::vector<float> heard;

  void SetUp() override {
    Node* fillArea = Box(*node, "Fill Area", {0, 0, 400, 40}, false);
    fill = fillArea->AddChild("Fill");
    // With no size delta the fill is exactly as large as its anchor span, so 0.25 of the 400 wide
    // area gives a width of 100.
    fill->rect().SetSizeDelta({0, 0});
    Node* handleArea = Box(*node, "Handle Slide Area", {0, 0, 400, 40}, false);
    handle = handleArea->AddChild("Handle");
    // The handle's two x anchors coincide, so its width comes from this 20 alone, while its height
    // follows the area.
    handle->rect().SetSizeDelta({20, 0});
    handle->Add<ui::Image>();
    slider.SetFill(fill);
    slider.SetHandle(handle);
    slider.AddValueChangedListener([&](float v) { heard.push_back(v); });
  }
};

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider.SetValue(0.25f);
  EXPECT_EQ(fill->rect().anchorMin(), (Vec2{0, 0}));
  EXPECT_EQ(fill->rect().anchorMax(), (Vec2{0.25f, 1}));
  EXPECT_EQ(handle->rect().anchorMin(), (Vec2{0.25f, 0}));
  EXPECT_EQ(handle->rect().anchorMax(), (Vec2{0.25f, 1}));
  EXPECT_FLOAT_EQ(fill->rect().size().x, 100);
  slider.SetValue(7);  // clamped
  EXPECT_EQ(slider.value(), 1);
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 1}));
}

TEST_F(SliderTest, WithoutNotifyAndUnchangedValuesAreSilent) {
  slider.SetValueWithoutNotify(0.5f);
  // The value is already 0.5, so even the notifying setter has nothing to report.
  slider.SetValue(0.5f);
  EXPECT_EQ(slider.value(), 0.5f);
  EXPECT_EQ(fill->rect().anchorMax().x, 0.5f);
  EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, TapAndDragSetTheValue) {
  events.PointerDown({200, 120});  // a quarter of the way
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  events.PointerMove({400, 120});
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  // The pointer is outside the slider on both axes, yet the drag goes on and the value stops at 1.
  events.PointerMove({900, 500});  // far past the end
  EXPECT_FLOAT_EQ(slider.value(), 1);
  events.PointerUp({900, 500});
  EXPECT_EQ(heard.size(), 3u);
  // The handle is a raycast target inside the slider; it moves the slider too.
  events.PointerDown({500, 120});
  events.PointerMove({300, 120});
  events.PointerUp({300, 120});
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
  slider.interactable = false;
  events.PointerDown({200, 120});
  events.PointerMove({400, 120});
  events.PointerUp({400, 120});
  EXPECT_EQ(slider.value(), 0);
}

TEST_F(SliderTest, Directions) {
  struct Case {
    ui::Slider::Direction direction;
    Vec2 fillMin, fillMax, handleAt;
  };
  using D = ui::Slider::Direction;
  // Expected anchors at value 0.25. Reversed directions measure from the far end, so the fill
  // covers 0.75 to 1 and the handle stands at 1 - 0.25 = 0.75.
  const Case cases[] = {
      {D::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}},
      {D::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}},
      {D::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}},
      {D::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}},
  };
  // Set once only: each SetDirection below has to lay the parts out again with the value
  // unchanged.
  slider.SetValue(0.25f);
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.direction));
    slider.SetDirection(c.direction);
    EXPECT_EQ(fill->rect().anchorMin(), c.fillMin);
    EXPECT_EQ(fill->rect().anchorMax(), c.fillMax);
    EXPECT_EQ(handle->rect().anchorMin(), c.handleAt);
  }
  // A tap near the left end of a right-to-left slider is a high value.
  slider.SetDirection(D::RightToLeft);
  events.PointerDown({200, 120});
  events.PointerUp({200, 120});
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
}

TEST_F(SliderTest, InsideAScrollViewTheSliderKeepsItsDrag) {
  Node* view = Box(scene.root(), "view", {0, 0, 1000, 1000});
  view->SetSiblingIndex(0);  // behind the slider
  auto& scroll = view->Add<ui::ScrollRect>();
  // Content three times as tall as the view gives the scroll view something to scroll, so an
  // unmoved content means the slider kept the drag.
  Node* content = Box(*view, "content", {0, 0, 1000, 3000}, false);
  scroll.SetContent(content);
  node->SetParent(content);
  Vec2 before = content->rect().anchoredPosition();
  events.PointerDown({200, 120});
  // The first move is purely vertical, the direction in which the content could scroll.
  events.PointerMove({200, 300});
  events.PointerMove({400, 320});
  events.PointerUp({400, 320});
  EXPECT_EQ(content->rect().anchoredPosition(), before);
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
}

}  // namespace
