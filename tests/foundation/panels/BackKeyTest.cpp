/*
 * Checks which button the back key presses and that an open window keeps taps from what lies
 * beneath it. The tests compose panel templates as JSON text, store them in the content folder,
 * boot the game and open a screen with or without a window over it. A listener is then attached to
 * the buttons of both panels, so input sent through the engine shows up as a list of "Panel:path"
 * labels to compare.
 */
#include "foundation/panels/BackKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/app/GameWorld.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ProbePanels.h"
#include "foundation/panels/ToastType.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace {

using namespace foundation::testing_support;
using foundation::PanelController;

// Used as template arguments below, which a string literal cannot be; a constant array with static
// storage can.
inline constexpr char kScreenName[] = "BackScreen";
inline constexpr char kWindowName[] = "BackWindow";
using Screen = ProbePanel<kScreenName, foundation::CacheType::RealTime, foundation::PanelOrder::Canvas>;
using Window = ProbePanel<kWindowName, foundation::CacheType::RealTime, foundation::PanelOrder::CanvasWindows>;

// The position matters only to tests that tap. The back-key cases leave their buttons stacked at
// the same spot, since the key goes by name and layer.
std::string Button(const std::string& name, int x = 0, int y = 0) {
  return R"({"name": ")" + name + R"(", "rect": {"anchoredPosition": [)" + std::to_string(x) + ", " +
         std::to_string(y) + R"(], "sizeDelta": [100, 100]},
    "components": [{"type": "Image", "sprite": "thumb/common/mask"}, {"type": "Button"}]})";
}
// A node holding `children`, optionally under a hidden canvas group (a
// question window inside a screen that is not asked right now).
std::string Group(const std::string& name, const std::vector<std::string>& children, bool hidden = false) {
  // Joins the children with a comma in front of each but the first, because JSON allows none at
  // the end.
  std::string list;
  for (const std::string& child : children) list += (list.empty() ? "" : ",") + child;
  std::string group = hidden ? R"({"type": "CanvasGroup", "alpha": 0, "interactable": false, "blocksRaycasts": false})"
                             : R"({"type": "CanvasGroup"})";
  return R"({"name": ")" + name + R"(", "rect": {"sizeDelta": [600, 400]}, "components": [)" + group +
         R"(], "children": [)" + list + "]}";
}
// The root is stretched over its whole parent, unlike the groups inside it, which have a fixed
// size of 600 by 400.
std::string Layout(const std::string& name, const std::vector<std::string>& children) {
  std::string list;
  for (const std::string& child : children) list += (list.empty() ? "" : ",") + child;
  return R"({"name": ")" + name + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "CanvasGroup"}], "children": [)" + list + "]}";
}

class BackKeyTest : public GameWorld {
 protected:
  // Opens the screen (and the window, when it has a layout) and records
  // every button press as "Panel:path".
  void Open(const std::string& screen, const std::string& window = {}) {
    // The templates have to be in the folder before the panels are opened, since the panels are
    // built from them.
    content.Template(kScreenName, Layout(kScreenName, {screen}));
    if (!window.empty()) content.Template(kWindowName, Layout(kWindowName, {window}));
    BootAndStart();
    PanelController::Instance().Open<Screen>();
    if (!window.empty()) PanelController::Instance().Open<Window>();
    // The window name has no root when only the screen was opened, so it is skipped.
    for (const char* name : {kScreenName, kWindowName})
      if (platform::Node* root = PanelController::Instance().PanelRoot(name)) Record(name, *root, "");
  }
  // Walks the tree depth first. The path starts empty at the panel's root, so the root's own name
  // is left out and a button reads "BackScreen:UI/Return".
  void Record(const std::string& panel, platform::Node& node, const std::string& path) {
    if (auto* button = node.Get<platform::ui::Button>())
      button->AddClickListener([this, label = panel + ":" + path] { pressed.push_back(label); });
    for (std::size_t i = 0; i < node.childCount(); ++i) {
      platform::Node& child = *node.child(i);
      Record(panel, child, path.empty() ? child.name() : path + "/" + child.name());
    }
  }
  std::vector<std::string> pressed;
};

TEST_F(BackKeyTest, PressesTheLeaveButtonOfTheTopmostWindowOrScreen) {
  struct Case {
    const char* what;
    std::string screen, window;
    std::vector<std::string> pressed;
  };
  // The leave buttons are called Close, No and Return, and Yes is never pressed in place of one.
  // Groups that are hidden do not count, and a visible group later in the order lies on top and
  // goes first. Once a window is open it alone decides: without a leave button the key does
  // nothing, even if the screen below has one.
  const Case cases[] = {
      {"a screen's return button", Group("UI", {Button("Save"), Button("Return")}), {}, {"BackScreen:UI/Return"}},
      {"close wins over no and yes beside it",
       Group("Tip", {Button("Yes"), Button("Close"), Button("No")}), {}, {"BackScreen:Tip/Close"}},
      {"a question with only no", Group("Tip", {Button("Yes"), Button("No")}), {}, {"BackScreen:Tip/No"}},
      {"a hidden question is not the one asked",
       Group("UI", {Button("Return"), Group("SaveTip", {Button("Close")}, true)}), {}, {"BackScreen:UI/Return"}},
      {"the question drawn on top of the screen",
       Group("UI", {Button("Return"), Group("SaveTip", {Button("Yes"), Button("Close")})}), {},
       {"BackScreen:UI/SaveTip/Close"}},
      {"a window over the screen", Group("UI", {Button("Return")}), Group("BG", {Button("Close")}),
       {"BackWindow:BG/Close"}},
      {"a screen without a leave button (the title)", Group("BG", {Button("Start"), Button("GM")}), {}, {}},
      {"a window without one ignores it, also for the screen beneath", Group("UI", {Button("Return")}),
       Group("BG", {Button("Open")}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pressed.clear();
    Open(c.screen, c.window);
    engine->input().Back();
    EXPECT_EQ(pressed, c.pressed);
    // Each case boots its own game, so the one before must be shut down before Open writes the
    // next templates.
    Shutdown();
  }
}

TEST_F(BackKeyTest, AToastPassingByDoesNotTakeTheKey) {
  Open(Group("UI", {Button("Return")}));
  // The toast opens after the screen and has no part in the choice, so the key still reaches
  // Return.
  PanelController::Instance().Open("Toast", {foundation::ToastType::Text, std::string("Saved")});
  engine->input().Back();
  EXPECT_EQ(pressed, (std::vector<std::string>{"BackScreen:UI/Return"}));
}

TEST_F(BackKeyTest, AnOpenWindowTakesEveryTapOutsideItselfUntilItCloses) {
  // The screen's button sits where the small window does not reach.
  Open(Group("UI", {Button("Hub", 0, 600)}), Group("BG", {Button("Close")}));
  // The button's centre lies 600 units up, while the window's group is 400 tall and reaches 200
  // from its middle. The point is taken once and used for all three taps, so only the open panels
  // differ between them.
  const platform::Vec2 hub = PanelController::Instance().PanelRoot(kScreenName)->Find("UI/Hub")->rect().worldPosition();
  // A click takes a press and a release, both at the same point here.
  auto tap = [&] {
    engine->input().PointerDown(hub);
    engine->input().PointerUp(hub);
  };
  tap();
  EXPECT_TRUE(pressed.empty()) << "the hub button reacted beneath the window";

  PanelController::Instance().Close(kWindowName);
  // Lets a frame pass between closing and tapping, so the check says nothing about a tap within
  // the same frame.
  Frames(1);
  tap();
  EXPECT_EQ(pressed, (std::vector<std::string>{"BackScreen:UI/Hub"}));

  pressed.clear();
  PanelController::Instance().Open("Toast", {foundation::ToastType::Text, std::string("Saved")});
  tap();
  EXPECT_EQ(pressed, (std::vector<std::string>{"BackScreen:UI/Hub"})) << "a toast is not a window";
}

}  // namespace
