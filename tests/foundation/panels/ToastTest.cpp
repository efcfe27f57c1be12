/*
 * Tests the short message that slides in and closes itself: which text it shows for each argument
 * type, where it moves and how long it stays. All of it goes through PanelController::Open, and
 * the tests read the single live Toast through Live. The slide takes 0.1 s from y = -300 to 0, and
 * the toast then stays for 1 s, so it closes about 1.1 s after the latest Open. Shown and Y need a
 * live toast, as neither checks for null.
 */
#include "foundation/panels/Toast.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/app/GameWorld.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "platform/ui/Text.h"

namespace {

using foundation::PanelController;
using foundation::Toast;
using foundation::ToastType;

class ToastTest : public foundation::testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    BootAndStart();
  }
  Toast* Live() const { return PanelController::Instance().Find<Toast>(); }
  std::string Shown() const { return Live()->panelTransform->Find("Text")->Get<platform::ui::Text>()->text(); }
  float Y() const { return Live()->panelTransform->rect().localPosition().y; }
};

TEST_F(ToastTest, ALanguageIdShowsItsTextAndATextShowsItself) {
  PanelController::Instance().Open<Toast>({ToastType::LangID, 10002});
  ASSERT_TRUE(Live());
  EXPECT_EQ(Shown(), "Full");
  EXPECT_EQ(Live()->node().parent(), Find("CanvasRoot/CanvasWindows"));
  PanelController::Instance().Open<Toast>({ToastType::Text, std::string("Saved!")});
  EXPECT_EQ(Shown(), "Saved!");
  // A number passed as Text is shown as digits, not looked up as a language id.
  PanelController::Instance().Open<Toast>({ToastType::Text, 42});
  EXPECT_EQ(Shown(), "42");
  // An id without a text in the language table falls back to its own digits.
  PanelController::Instance().Open<Toast>({ToastType::LangID, 31337});
  EXPECT_EQ(Shown(), "31337");
}

TEST_F(ToastTest, ItSlidesUpThenStaysOneSecond) {
  PanelController::Instance().Open<Toast>({ToastType::Text, std::string("hi")});
  EXPECT_FLOAT_EQ(Y(), -300.0f);
  Advance(0.05);
  EXPECT_GT(Y(), -300.0f);
  EXPECT_LT(Y(), 0.0f);
  Advance(0.07);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
  Advance(0.95);  // 1.07 s
  ASSERT_TRUE(Live());
  Advance(0.1);  // 1.17 s
  EXPECT_FALSE(Live());
}

TEST_F(ToastTest, ASecondToastReplacesTheFirstAndRestartsItsTime) {
  PanelController::Instance().Open<Toast>({ToastType::Text, std::string("first")});
  Toast* first = Live();
  Advance(0.5);
  PanelController::Instance().Open<Toast>({ToastType::Text, std::string("second")});
  // The panel object is reused, but its text, position and time start again. Opened at 0.5 s, it
  // ends its slide at 0.6 s and closes at 1.6 s.
  EXPECT_EQ(Live(), first);
  EXPECT_EQ(Shown(), "second");
  EXPECT_FLOAT_EQ(Y(), -300.0f);
  Advance(1.0);  // 1.5 s: the first toast's time is over, the second's is not
  ASSERT_TRUE(Live());
  Advance(0.2);  // 1.7 s: 1 s after the second slide-in
  EXPECT_FALSE(Live());
}

TEST_F(ToastTest, ReopeningMidSlideKeepsOneTimer) {
  PanelController::Instance().Open<Toast>({ToastType::Text, std::string("first")});
  Advance(0.08);
  PanelController::Instance().Open<Toast>({ToastType::Text, std::string("second")});
  // This is 1.13 s in all. The second slide, begun at 0.08 s, ends at 0.18 s and closes the toast
  // at 1.18 s, so a timer left over from the first slide would show here as a missing toast.
  Advance(1.05);  // the first slide would have ended at 0.1 s and closed it at 1.1 s
  ASSERT_TRUE(Live());
  Advance(0.1);
  EXPECT_FALSE(Live());
}

TEST_F(ToastTest, BadArgumentsAreLogged) {
  PanelController::Instance().Open<Toast>({std::string("no type")});
  EXPECT_TRUE(Logged("Toast: wants"));
  logs.clear();
  // The type is right this time, but a LangID needs a number, and a string of digits does not
  // count as one.
  PanelController::Instance().Open<Toast>({ToastType::LangID, std::string("10002")});
  EXPECT_TRUE(Logged("Toast: wants"));
}

}  // namespace
