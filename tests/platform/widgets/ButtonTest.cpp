/*
 * Checks how a button's click listeners behave when clicks arrive through the event system. The
 * fixture places a button in a scene, and a tap sends a press and a release at its centre.
 * Listeners append to a shared log or counter, so the assertions can read both the order of the
 * calls and which ones were left out.
 */
#include <gtest/gtest.h>

#include "platform/input/EventSystem.h"
#include "platform/input/PointerTestScene.h"
#include "platform/ui/Button.h"

using namespace platform;
using pointer_test::Box;

namespace {

class ButtonTest : public ::testing::Test {
 protected:
  Scene scene{{1000, 1000}};
  EventSystem events{scene};
  ui::Button& button = Box(scene.root(), "button", {0, 0, 100, 100})->Add<ui::Button>();
  std::vector<std::string> log;
  void Tap() {
    events.PointerDown({50, 50});
    events.PointerUp({50, 50});
  }
};

TEST_F(ButtonTest, ListenersRunInOrderAndAreRemovedByTheirId) {
  auto a = button.AddClickListener([&] { log.push_back("a"); });
  button.AddClickListener([&] { log.push_back("b"); });
  Tap();
  button.RemoveClickListener(a);
  button.RemoveClickListener(a);  // twice is harmless
  Tap();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(ButtonTest, ListenersChangingTheListDuringAClick) {
  // Declared before the lambda because it captures them by reference: the ids are filled in when
  // the add calls return, and are read later, during the tap.
  ui::Button::ListenerId second = 0, self = 0;
  self = button.AddClickListener([&] {
    log.push_back("first");
    button.RemoveClickListener(self);
    button.RemoveClickListener(second);
    button.AddClickListener([&] { log.push_back("added"); });
  });
  second = button.AddClickListener([&] { log.push_back("second"); });
  button.AddClickListener([&] { log.push_back("third"); });
  Tap();
  // The removed one is skipped at once; the added one waits for the next click.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
  Tap();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third", "third", "added"}));
  // What remains is "third" and the one "added"; the first listener ran once, so it added once.
  EXPECT_EQ(button.clickListenerCount(), 2u);
}

TEST_F(ButtonTest, ClearingDuringAClickStopsTheRest) {
  button.AddClickListener([&] {
    log.push_back("a");
    button.RemoveAllClickListeners();
  });
  button.AddClickListener([&] { log.push_back("b"); });
  Tap();
  // The second tap shows the list stayed empty after the click that cleared it.
  Tap();
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(ButtonTest, HiddenOrDisabledButtonsDoNothing) {
  int clicks = 0;
  button.AddClickListener([&] { ++clicks; });
  button.SetEnabled(false);
  Tap();
  // A direct call must respect the disabled state too, not just pointer input.
  button.Click();
  // Enabled again so that the inactive node is the one thing blocking the next tap.
  button.SetEnabled(true);
  button.node().SetActive(false);
  Tap();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
