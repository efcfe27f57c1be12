/*
 * Tests the life of a panel under PanelController: creation, showing, closing, the three cache
 * types, the loading screen, button presses and the play driver's access to nodes. The probe
 * panels append each hook to one shared list, and Take returns and empties it, so a comparison
 * covers just the calls since the previous Take. Tests therefore call Take before the step they
 * want to look at. Delays are stepped through with Advance, with checks placed on both sides of a
 * limit.
 */
#include "foundation/panels/PanelController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/app/GameWorld.h"
#include "foundation/panels/LoadingPanel.h"
#include "foundation/panels/ProbePanels.h"
#include "platform/driver/PlayDriver.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/ui/Button.h"

namespace {

using namespace foundation::testing_support;
using foundation::PanelArgs;
using foundation::PanelBase;
using foundation::PanelController;
using foundation::PanelOrder;
using Calls = std::vector<std::string>;

class PanelControllerTest : public GameWorld {
 protected:
  // LostPanel is registered but gets no template here, which is what the missing-template test
  // relies on. The call list is static and outlives a test, so it is emptied once the boot is
  // done.
  void SetUp() override {
    GameWorld::SetUp();
    for (const char* name : {kRealTimeName, kCacheName, kAlwaysName, kSlowName})
      content.Template(name, ProbeLayout(name));
    foundation::PanelRegistry::Register<LostPanel>();
    BootAndStart();
    PanelCalls().clear();
  }
  PanelController& panels() { return PanelController::Instance(); }
  // The calls since the last look.
  Calls Take() { return std::exchange(PanelCalls(), {}); }
  // A hidden panel may still exist while cached, so visibility is read from the canvas group:
  // fully opaque, interactable and catching raycasts.
  bool Shown(const PanelBase& p) const {
    return p.canvasGroup->alpha == 1 && p.canvasGroup->interactable && p.canvasGroup->blocksRaycasts;
  }
};

TEST_F(PanelControllerTest, AFirstOpenCreatesAndShowsAndLaterOpensOnlyShow) {
  panels().Open<RealTimePanel>({1, 2});
  // The digit after OnShow is the number of arguments passed, here two.
  EXPECT_EQ(Take(), (Calls{"RealTimePanel.OnInit", "RealTimePanel.Inited", "RealTimePanel.OnShow2",
                           "RealTimePanel.OnShowing", "RealTimePanel.OnShowed"}));
  PanelBase* panel = panels().Find("RealTimePanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->node().parent(), Find("CanvasRoot/CanvasWindows"));
  EXPECT_EQ(panel->panelTransform->name(), "RealTimePanel(Clone)");
  EXPECT_EQ(panels().PanelRoot("RealTimePanel"), panel->panelTransform);
  EXPECT_TRUE(Shown(*panel));

  // A second window takes the last child position, which is drawn on top. Reopening the first must
  // move it back there, and without this step the final check would pass even if nothing moved.
  panels().Open<AlwaysPanel>();
  platform::Node* windows = Find("CanvasRoot/CanvasWindows");
  EXPECT_EQ(windows->child(windows->childCount() - 1), &panels().Find("AlwaysPanel")->node());
  Take();
  panels().Open("RealTimePanel");
  EXPECT_EQ(Take(), (Calls{"RealTimePanel.OnShow0", "RealTimePanel.OnShowing", "RealTimePanel.OnShowed"}));
  EXPECT_EQ(panels().Find("RealTimePanel"), panel) << "one panel per class";
  EXPECT_EQ(windows->child(windows->childCount() - 1), &panel->node()) << "reopening draws it on top";
}

TEST_F(PanelControllerTest, ClosingARealTimePanelDestroysItAtOnce) {
  panels().Open<RealTimePanel>();
  // The reference is taken while the panel lives and can be tested after the node is gone, which a
  // raw pointer could not.
  platform::NodeRef node = panels().Find("RealTimePanel")->node().ref();
  Take();
  panels().Close("RealTimePanel");
  EXPECT_EQ(Take(), (Calls{"RealTimePanel.OnClosing", "RealTimePanel.OnClosed", "RealTimePanel.Destroy"}));
  EXPECT_EQ(panels().Find("RealTimePanel"), nullptr);
  Frames(1);
  EXPECT_FALSE(node);

  // Closing a panel that is already gone, or one that was never opened, runs no hooks.
  panels().Close("RealTimePanel");
  panels().Close("NeverOpened");
  EXPECT_TRUE(Take().empty());
}

TEST_F(PanelControllerTest, ACachePanelIsKeptForFiveSecondsAfterClosing) {
  struct Case {
    double reopenAfter;
    bool reused;
  };
  // The two times lie on either side of the five-second limit: at 4 s the hidden panel is shown
  // again, at 6 s it has to be made anew.
  for (Case c : {Case{4.0, true}, Case{6.0, false}}) {
    panels().Open<CachePanel>();
    panels().Close("CachePanel");
    PanelBase* closed = panels().Find("CachePanel");
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(closed->isCaching);
    EXPECT_FALSE(Shown(*closed));
    Advance(c.reopenAfter);
    // Drops the hooks of the first open and close, so that calls.front() is the first hook of the
    // reopen: OnInit for a new panel, OnShow0 for a reused one.
    Take();
    panels().Open<CachePanel>();
    Calls calls = Take();
    EXPECT_EQ(calls.front() == "CachePanel.OnInit", !c.reused) << c.reopenAfter;
    EXPECT_FALSE(panels().Find("CachePanel")->isCaching);
    EXPECT_TRUE(Shown(*panels().Find("CachePanel")));
    // Close would only cache the panel again, so it is destroyed directly to let the next case
    // start without one.
    panels().Find("CachePanel")->Destroy(panels().Find("CachePanel"), "CachePanel");
    Frames(1);
  }
}

// The second close comes at 4.5 s. At 8.5 s the panel has been hidden for 4.0 s and must remain;
// at 9.7 s it has been hidden for 5.2 s and must be gone.
TEST_F(PanelControllerTest, TheCacheTimeCountsFromTheLatestClose) {
  panels().Open<CachePanel>();
  panels().Close("CachePanel");
  Advance(4.0);
  panels().Open<CachePanel>();
  Advance(0.5);
  panels().Close("CachePanel");
  Advance(4.0);  // 8.5 s after the first close
  EXPECT_NE(panels().Find("CachePanel"), nullptr);
  Advance(1.2);
  EXPECT_EQ(panels().Find("CachePanel"), nullptr);
}

TEST_F(PanelControllerTest, AnAlwaysPanelStaysHiddenUntilReopened) {
  panels().Open<AlwaysPanel>();
  panels().Close("AlwaysPanel");
  // Thirty seconds is far beyond the five that a Cache panel would last.
  Advance(30);
  PanelBase* kept = panels().Find("AlwaysPanel");
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->isCaching);
  Take();
  panels().Open("AlwaysPanel");
  EXPECT_EQ(Take().front(), "AlwaysPanel.OnShow0");
  EXPECT_FALSE(kept->isCaching);
}

TEST_F(PanelControllerTest, UnknownNamesAndMissingTemplatesAreLoggedAndNotKept) {
  // The child count from before is compared at the end, to show that the failed opens leave no
  // node under the canvas.
  std::size_t children = Find("CanvasRoot")->childCount();
  panels().Open("NobodyRegisteredThis");
  EXPECT_TRUE(Logged("No panel class NobodyRegisteredThis"));

  panels().Open<LostPanel>();
  // The failure falls between OnInit and Inited, so no show or close hooks run.
  EXPECT_EQ(Take(), (Calls{"LostPanel.OnInit", "LostPanel.Destroy"})) << "it cleans up after itself";
  EXPECT_TRUE(Logged("LostPanel"));
  EXPECT_EQ(panels().Find("LostPanel"), nullptr);
  Frames(1);
  EXPECT_EQ(Find("CanvasRoot")->childCount(), children);
}

TEST_F(PanelControllerTest, ALoadingPanelOpensBehindTheLoadingScreen) {
  // The stages are bracketed by the waits: nothing new at 0.4 s, Inited by 0.6 s, not yet findable
  // at 0.9 s, shown by 1.1 s. Until then Find returns null for the panel although it is being
  // made.
  panels().Open<SlowPanel>({std::string("room")});
  EXPECT_EQ(Take(), (Calls{"SlowPanel.OnInit"}));
  EXPECT_EQ(panels().Find("SlowPanel"), nullptr);
  ASSERT_NE(panels().Find("LoadingPanel"), nullptr);
  EXPECT_EQ(panels().Find("LoadingPanel")->node().parent(), Find("CanvasRoot/CanvasTips"));

  panels().Open<SlowPanel>();
  EXPECT_TRUE(Take().empty()) << "still loading: not made twice";

  Advance(0.4);
  EXPECT_TRUE(Take().empty());
  Advance(0.2);
  EXPECT_EQ(Take(), (Calls{"SlowPanel.Inited"}));
  Advance(0.3);
  EXPECT_EQ(panels().Find("SlowPanel"), nullptr);
  Advance(0.2);  // about 1 s after the open
  // OnShow1 shows that the single argument of the first Open was kept; the second Open, made while
  // loading, had none.
  EXPECT_EQ(Take(), (Calls{"SlowPanel.OnShow1", "SlowPanel.OnShowing", "SlowPanel.OnShowed"}));
  ASSERT_NE(panels().Find("SlowPanel"), nullptr);
  EXPECT_EQ(panels().Find("SlowPanel")->node().parent(), Find("CanvasRoot/Canvas"));
  EXPECT_EQ(panels().Find("LoadingPanel"), nullptr);
}

TEST_F(PanelControllerTest, AButtonPressShrinksThenRestoresThenCallsBack) {
  panels().Open<RealTimePanel>();
  PanelBase& panel = *panels().Find("RealTimePanel");
  platform::Node* close = panel.FindNode("BG/Close");
  // A starting scale other than 1 shows that the press works relative to the button's own scale:
  // it shrinks to 2 * 0.9 = 1.8 and returns to 2, not to 1. The callback waits for the return, so
  // it has not run at 0.1 s but has at 0.22 s.
  close->rect().SetLocalScale(platform::Vec3{2, 2, 1});
  int pressed = 0;
  panel.OnClickEventForButton(*close->Get<platform::ui::Button>(), [&] { ++pressed; });
  close->Get<platform::ui::Button>()->Click();
  Advance(0.1);
  EXPECT_NEAR(close->rect().localScale().x, 1.8f, 1e-3);
  EXPECT_EQ(pressed, 0);
  Advance(0.12);
  EXPECT_NEAR(close->rect().localScale().x, 2.0f, 1e-3);
  EXPECT_EQ(pressed, 1);
}

TEST_F(PanelControllerTest, APanelClosedDuringItsButtonPressNeverCallsBack) {
  panels().Open<RealTimePanel>();
  PanelBase& panel = *panels().Find("RealTimePanel");
  platform::ui::Button& close = *panel.FindNode("BG/Close")->Get<platform::ui::Button>();
  int pressed = 0;
  panel.OnClickEventForButton(close, [&] { ++pressed; });
  close.Click();
  panels().Close("RealTimePanel");
  // An undisturbed press calls back within 0.22 s, so after 0.5 s a callback that was still
  // pending would have shown up.
  Advance(0.5);
  EXPECT_EQ(pressed, 0);
}

TEST_F(PanelControllerTest, ThePlayDriverReachesNodesOfLivePanels) {
  platform::PlayDriver driver(*engine);
  // The driver gets its panels through this resolver. An address is the panel name, a colon and
  // the path below the panel's root; it resolves to null for a panel that is not open.
  driver.SetPanelResolver(&foundation::Game::PanelRoot);
  panels().Open<RealTimePanel>();
  EXPECT_EQ(driver.Resolve("RealTimePanel:BG/Close"), panels().Find("RealTimePanel")->FindNode("BG/Close"));
  EXPECT_EQ(driver.Resolve("CachePanel:BG"), nullptr);
  int pressed = 0;
  platform::ui::Button& close = *panels().Find("RealTimePanel")->FindNode("BG/Close")->Get<platform::ui::Button>();
  // The listener is added to the button directly, without the shrink animation, so the tap can be
  // counted at once.
  close.AddClickListener([&] { ++pressed; });
  EXPECT_TRUE(driver.Tap("RealTimePanel:BG/Close"));
  EXPECT_EQ(pressed, 1);
}

}  // namespace
