/*
 * Checks which button the back key presses, and that an open window keeps taps from the screen
 * beneath it. Small JSON layouts are put together from strings, stored as templates and opened as
 * probe panels; a listener on each button then writes its panel and path into a list, which the
 * test compares after sending a key or a tap. Templates go into the content before the world
 * boots, and listeners can be added once the panels are open. One test works on the shipped
 * layouts listed from disk instead.
 */
#include "foundation/panels/BackKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "foundation/app/GameWorld.h"
#include "foundation/loading/LoaderManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/QuitPanel.h"
#include "foundation/panels/ProbePanels.h"
#include "foundation/panels/ToastType.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace {

using namespace foundation::testing_support;
using foundation::PanelController;

// ProbePanel takes its name as a template argument, which cannot be a string literal, so the names
// are arrays with static storage.
inline constexpr char kScreenName[] = "BackScreen";
inline constexpr char kWindowName[] = "BackWindow";
using Screen = ProbePanel<kScreenName, foundation::CacheType::RealTime, foundation::PanelOrder::Canvas>;
using Window = ProbePanel<kWindowName, foundation::CacheType::RealTime, foundation::PanelOrder::CanvasWindows>;

// The name goes into the JSON unescaped, so it must hold no quotes or backslashes.
std::string Button(const std::string& name, int x = 0, int y = 0) {
  return R"({"name": ")" + name + R"(", "rect": {"anchoredPosition": [)" + std::to_string(x) + ", " +
         std::to_string(y) + R"(], "sizeDelta": [100, 100]},
    "components": [{"type": "Image", "sprite": "thumb/common/mask"}, {"type": "Button"}]})";
}
// A node holding `children`, optionally under a hidden canvas group (a
// question window inside a screen that is not asked right now).
std::string Group(const std::string& name, const std::vector<std::string>& children, bool hidden = false) {
  std::string list;
  for (const std::string& child : children) list += (list.empty() ? "" : ",") + child;
  std::string group = hidden ? R"({"type": "CanvasGroup", "alpha": 0, "interactable": false, "blocksRaycasts": false})"
                             : R"({"type": "CanvasGroup"})";
  return R"({"name": ")" + name + R"(", "rect": {"sizeDelta": [600, 400]}, "components": [)" + group +
         R"(], "children": [)" + list + "]}";
}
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
    content.Template(kScreenName, Layout(kScreenName, {screen}));
    if (!window.empty()) content.Template(kWindowName, Layout(kWindowName, {window}));
    BootAndStart();
    PanelController::Instance().Open<Screen>();
    if (!window.empty()) PanelController::Instance().Open<Window>();
    // Without a window layout the second panel is not open; PanelRoot then gives null for its name
    // and it is skipped.
    for (const char* name : {kScreenName, kWindowName})
      if (platform::Node* root = PanelController::Instance().PanelRoot(name)) Record(name, *root, "");
  }
  // Walks the tree depth first and labels a button by its path below the root, so a Close in the
  // window's BG reads BackWindow:BG/Close. The root's own name is left out, since the first call
  // passes an empty path. The listeners write into this fixture's list and must not run after it
  // is gone.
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
  // Yes, Close and No side by side give Close, so neither the first nor the last place decides.
  // Close also beats taking a reward, and defaultButton beats YesButton. A visible question drawn
  // over the screen is asked before the screen's Return, while a hidden one is passed over.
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
      {"a window left by its close button", Group("UI", {Button("Return")}), Group("ban", {Button("closeBtn")}),
       {"BackWindow:ban/closeBtn"}},
      {"a reward window is taken in", Group("UI", {Button("Return")}), Group("BG", {Button("YesButton")}),
       {"BackWindow:BG/YesButton"}},
      {"taking the reward wins over the advert beside it", Group("UI", {Button("Return")}),
       Group("BG", {Button("YesButton"), Button("defaultButton")}), {"BackWindow:BG/defaultButton"}},
      {"a leave button wins over taking in", Group("UI", {Button("Return")}),
       Group("BG", {Button("Close"), Group("Inner", {Button("YesButton")})}), {"BackWindow:BG/Close"}},
      {"a window without one is not passed through to the screen beneath", Group("UI", {Button("Return")}),
       Group("BG", {Button("Open")}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case boots a world of its own: the list is emptied before and the world shut down
    // after, so no panel or press carries over.
    pressed.clear();
    Open(c.screen, c.window);
    engine->input().Back();
    EXPECT_EQ(pressed, c.pressed);
    Shutdown();
  }
}

TEST_F(BackKeyTest, AScreenWithNoWayBackAsksBeforeQuitting) {
  // The question opens with its shipped layout, which has to be in the content before Open boots
  // the world.
  content.GameLayout(foundation::QuitPanel::kName);
  Open(Group("BG", {Button("Start"), Button("GM")}));
  engine->input().Back();
  Frames(2);
  ASSERT_NE(PanelController::Instance().Find(foundation::QuitPanel::kName), nullptr);
  // Neither Start nor GM counts as a way back. The question opens after the listeners were added,
  // so its own buttons do not show up in the list.
  EXPECT_TRUE(pressed.empty());
  engine->input().Back();  // the question's own close
  Advance(1);
  EXPECT_EQ(PanelController::Instance().Find(foundation::QuitPanel::kName), nullptr);
  EXPECT_FALSE(engine->quitRequested());

  engine->input().Back();
  Frames(2);
  PanelController::Instance().PanelRoot(foundation::QuitPanel::kName)->Find("bg/Yes")->Get<platform::ui::Button>()->Click();
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(BackKeyTest, EveryShippedWindowAndScreenHasAWayBack) {
  // The full screens that have nowhere to go back to ask before quitting;
  // so does the play-time break, which only a grown-up lifts.
  const std::set<std::string> quitting = {"DiceStartPanel", "RoomPanel", "LoadingPanel", "AgePanel", "BreakPanel"};
  // Checked elsewhere: built from their screen's own components, or showing
  // their page only once opened.
  const std::set<std::string> elsewhere = {"DressPanel", "TurnPanel", "RatePanel"};
  std::vector<std::string> names;
  // Lists the real layouts folder, so a new Panel or Window layout joins this check by its file
  // name alone and needs a back button or an entry in one of the sets above.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DOLLHOUSE_SOURCE_DIR) / "content/layouts")) {
    const std::string name = entry.path().stem().string();
    if ((name.ends_with("Panel") || name.ends_with("Window")) && !elsewhere.contains(name)) names.push_back(name);
  }
  // A directory is listed in no fixed order; sorting keeps the runs alike.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) content.GameLayout(name);
  BootAndStart();
  for (const std::string& name : names) {
    auto layout = foundation::LoaderManager::Instance().loader->LoadTemplate(name);
    ASSERT_NE(layout, nullptr) << name;
    platform::Node* root = layout->Instantiate(engine->scene().root());
    ASSERT_NE(root, nullptr) << name;
    // The comparison works both ways: a screen in the quitting set fails as soon as it gains a
    // back button.
    EXPECT_EQ(foundation::BackButton(*root) != nullptr, !quitting.contains(name)) << name;
    root->Destroy();
  }
}

TEST_F(BackKeyTest, AToastPassingByDoesNotTakeTheKey) {
  Open(Group("UI", {Button("Return")}));
  PanelController::Instance().Open("Toast", {foundation::ToastType::Text, std::string("Saved")});
  engine->input().Back();
  EXPECT_EQ(pressed, (std::vector<std::string>{"BackScreen:UI/Return"}));
}

TEST_F(BackKeyTest, AnOpenWindowTakesEveryTapOutsideItselfUntilItCloses) {
  // The screen's button sits where the small window does not reach.
  Open(Group("UI", {Button("Hub", 0, 600)}), Group("BG", {Button("Close")}));
  // The window's group is 400 high and reaches 200 up from its centre, while the hub button stands
  // 600 up. The point serves all three taps, as the screen stays open throughout.
  const platform::Vec2 hub = PanelController::Instance().PanelRoot(kScreenName)->Find("UI/Hub")->rect().worldPosition();
  auto tap = [&] {
    engine->input().PointerDown(hub);
    engine->input().PointerUp(hub);
  };
  tap();
  EXPECT_TRUE(pressed.empty()) << "the hub button reacted beneath the window";

  PanelController::Instance().Close(kWindowName);
  // The closed window gets a frame to go away before the next tap, which has to reach the screen.
  Frames(1);
  tap();
  EXPECT_EQ(pressed, (std::vector<std::string>{"BackScreen:UI/Hub"}));

  pressed.clear();
  PanelController::Instance().Open("Toast", {foundation::ToastType::Text, std::string("Saved")});
  tap();
  EXPECT_EQ(pressed, (std::vector<std::string>{"BackScreen:UI/Hub"})) << "a toast is not a window";
}

}  // namespace
