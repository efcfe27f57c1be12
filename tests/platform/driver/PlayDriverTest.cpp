/*
 * Drives a headless engine through PlayDriver, both by direct calls and by scripts, and checks
 * what reaches the components in the scene. Taps and drags go through raycasting, so what lies
 * above a node or locks it counts as it would for a player. Scripts run to an exit code, 0 or 1,
 * and move a manual clock frame by frame.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/driver/PlayDriver.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/core/Log.h"
#include "platform/driver/Script.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A raycast target that counts the clicks and drags it receives.
struct Target : Component, PointerClickHandler, DragHandler {
  int clicks = 0;
  Vec2 dragged;
  bool IsRaycastTarget() const override { return true; }
  void OnPointerClick(PointerEventData&) override { ++clicks; }
  void OnDrag(PointerEventData& d) override { dragged += d.delta; }
};

// With a manual clock, time passes only as frames are run, so results do not depend on the speed
// of the machine.
EngineOptions HeadlessOptions() {
  EngineOptions o;
  o.headless = true;
  o.clock = Clock::Mode::Manual;
  o.dataDir = ::testing::TempDir() + "driver-test";
  return o;
}

// The order of the members matters: the driver refers to the engine and the canvas lives in its
// scene, so the engine is built first and destroyed last.
struct DriverTest : ::testing::Test {
  Engine engine{HeadlessOptions()};
  PlayDriver driver{engine};
  Node* canvas = engine.scene().root().AddChild("Canvas");

  // Targets have the same size, so two at the same position cover each other completely.
  Target& AddTarget(const char* name, Vec2 pos) {
    Node* n = canvas->AddChild(name);
    n->rect().SetSizeDelta({200, 200});
    n->rect().SetAnchoredPosition(pos);
    return n->Add<Target>();
  }
};

}  // namespace

TEST_F(DriverTest, TapAndDragGoThroughTheRealInputPath) {
  Target& button = AddTarget("Button", {0, 0});
  EXPECT_TRUE(driver.Tap("/Canvas/Button"));
  EXPECT_EQ(button.clicks, 1);
  EXPECT_TRUE(driver.Drag("/Canvas/Button", 120, -40, 4));
  EXPECT_EQ(button.clicks, 1);  // a drag is no click
  // OnDrag adds up the deltas of the moves, so the total must equal the whole way however it was
  // divided; the tolerance is for float sums.
  EXPECT_NEAR(button.dragged.x, 120, 1e-3);
  EXPECT_NEAR(button.dragged.y, -40, 1e-3);
}

TEST_F(DriverTest, ATapOnACoveredOrLockedNodeDoesWhatAPlayersTapWould) {
  Target& under = AddTarget("Under", {0, 0});
  // Added later at the same place, Cover lies above Under and takes the tap aimed at it.
  Target& cover = AddTarget("Cover", {0, 0});
  driver.Tap("/Canvas/Under");
  EXPECT_EQ(under.clicks, 0);
  EXPECT_EQ(cover.clicks, 1);

  cover.node().Add<CanvasGroup>().blocksRaycasts = false;
  driver.Tap("/Canvas/Under");
  EXPECT_EQ(under.clicks, 1);

  // A group on the parent shuts out its children too, so the count of Under stays at 1.
  canvas->Add<CanvasGroup>().blocksRaycasts = false;
  driver.Tap("/Canvas/Under");
  EXPECT_EQ(under.clicks, 1);
}

TEST_F(DriverTest, PanelPathsResolveThroughTheGame) {
  Node* panel = canvas->AddChild("TitlePanel(Clone)");
  panel->AddChild("BG")->AddChild("Start");
  // The part before the colon goes to this resolver, and the rest is a path below the node it
  // returns. A null result means the panel is not live, which gives a different reason from a
  // missing node.
  driver.SetPanelResolver([&](std::string_view name) { return name == "TitlePanel" ? panel : nullptr; });
  std::string why;
  EXPECT_NE(driver.Resolve("TitlePanel:BG/Start"), nullptr);
  EXPECT_EQ(driver.Resolve("TitlePanel:BG/Stop", &why), nullptr);
  EXPECT_EQ(why, "no node BG/Stop in panel TitlePanel");
  EXPECT_EQ(driver.Resolve("RoomPanel:BG", &why), nullptr);
  EXPECT_EQ(why, "no live panel RoomPanel");
}

TEST_F(DriverTest, ScriptsFailOnTheFirstMissingNodeOrExpectation) {
  AddTarget("Button", {0, 0});
  // An inactive node counts as missing: expect fails on it, expect-missing passes and tap-if skips
  // it without failing the script.
  canvas->AddChild("Hidden")->SetActive(false);
  EXPECT_EQ(driver.Run(ParseScript("tap /Canvas/Button\nexpect /Canvas/Button\nexpect-missing /Canvas/Hidden\n"), ""), 0);
  EXPECT_EQ(driver.Run(ParseScript("expect /Canvas/Hidden\n"), ""), 1);
  EXPECT_EQ(driver.Run(ParseScript("tap /Canvas/Nothing\n"), ""), 1);
  EXPECT_EQ(driver.Run(ParseScript("tap-if /Canvas/Nothing\ntap-if /Canvas/Hidden\n"), ""), 0);
  EXPECT_EQ(driver.Run(ParseScript("bogus\n"), ""), 1);
}

TEST_F(DriverTest, ARestartRebuildsTheGameOnceAtTheNextFrameOfTheScript) {
  int builds = 0;
  engine.SetRestart([&builds] { ++builds; });
  engine.RequestRestart();
  EXPECT_EQ(builds, 0) << "not in the middle of a frame";
  // Three frames but one build: the request is used up by the first frame that serves it.
  driver.Run(ParseScript("frames 3\n"), "");
  EXPECT_EQ(builds, 1);
}

TEST_F(DriverTest, WaitRunsTheManualClockWithoutSleeping) {
  driver.Run(ParseScript("wait 60\nframes 2\n"), "");
  // 60 seconds at 60 frames each are 3600 frames, and two more make 3602.
  EXPECT_EQ(engine.clock().frameCount(), 3602u);
  EXPECT_NEAR(engine.clock().time(), 3602.0 / 60.0, 1e-6);
  // Quit ends the script, so the five frames after it do not run and the count stays.
  driver.Run(ParseScript("quit\nframes 5\n"), "");
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(engine.clock().frameCount(), 3602u);
}

namespace {
// A target whose click listener fails, as a click that saves on a full disk might.
struct Throwing : Component, PointerClickHandler {
  bool IsRaycastTarget() const override { return true; }
  void OnPointerClick(PointerEventData&) override { throw std::runtime_error("no room to save"); }
};
}  // namespace

TEST_F(DriverTest, AFailingTapIsLoggedAsInTheFrameLoopAndTheScriptGoesOn) {
  std::vector<std::string> logged;
  Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view message) { logged.emplace_back(message); });
  Node* n = canvas->AddChild("Save");
  n->rect().SetSizeDelta({200, 200});
  n->Add<Throwing>();
  // The commands after the tap show that the script goes on: a result of 0 means the exception
  // neither escaped nor counted as a failed step.
  ScriptParseResult script = ParseScript("tap /Canvas/Save\ntype x\nframes 2\n");
  EXPECT_EQ(driver.Run(script, ""), 0);
  // The sink refers to a local list, so it is replaced before that list goes away.
  Log::SetSink(previous);
  bool seen = false;
  for (const std::string& line : logged) seen = seen || line.find("no room to save") != std::string::npos;
  EXPECT_TRUE(seen);
}
