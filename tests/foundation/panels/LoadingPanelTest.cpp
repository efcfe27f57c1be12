/*
 * Checks the loading screen inside a booted game world: the background and decoration it picks,
 * how its slider climbs towards the target passed to Open, and what it does when the table row it
 * reads is damaged. Each test boots, opens the panel through PanelController and then reads the
 * live node tree. Node goes through Live without a null check, so the panel has to be open first.
 */
#include "foundation/panels/LoadingPanel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/app/GameWorld.h"
#include "foundation/panels/PanelController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace {

using foundation::LoadingPanel;
using foundation::PanelController;

class LoadingPanelTest : public foundation::testing_support::GameWorld {
 protected:
  LoadingPanel* Live() const { return PanelController::Instance().Find<LoadingPanel>(); }
  platform::Node* Node(std::string_view path) const { return Live()->panelTransform->Find(path); }
};

TEST_F(LoadingPanelTest, ItPicksABackgroundInTheRangeAndOneDecoration) {
  BootAndStart();
  std::set<std::string> backgrounds;
  // Thirty opens make it very unlikely that a random pick misses one of the two names: at even
  // odds the chance is 2 * 0.5^30, about 2e-9.
  for (int i = 0; i < 30; ++i) {
    PanelController::Instance().Open<LoadingPanel>({1.0f});
    ASSERT_TRUE(Live());
    EXPECT_EQ(Live()->node().parent(), Find("CanvasRoot/CanvasTips"));
    backgrounds.insert(Node("BG")->Get<platform::ui::Image>()->sprite().name);
    int active = 0;
    for (std::size_t c = 0; c < Node("BG")->childCount(); ++c) active += Node("BG")->child(c)->activeSelf();
    EXPECT_EQ(active, 1);
    PanelController::Instance().Close("LoadingPanel");
    Frames(1);
  }
  EXPECT_EQ(backgrounds, (std::set<std::string>{"12001", "12002"}));
}

TEST_F(LoadingPanelTest, TheBarFillsByAFiftiethPerFrame) {
  BootAndStart();
  PanelController::Instance().Open<LoadingPanel>({1.0f});
  platform::ui::Slider& bar = *Node("Slider")->Get<platform::ui::Slider>();
  // Open itself takes the first step, 1/50 = 0.02. After 24 frames the bar has made 25 steps, 0.5;
  // after 26 more it would be at 1.02 and has to stop at 1.
  EXPECT_NEAR(bar.value(), 0.02f, 1e-6);
  Frames(24);
  EXPECT_NEAR(bar.value(), 0.5f, 1e-4);
  Frames(26);
  EXPECT_NEAR(bar.value(), 1.0f, 1e-4);
  Frames(5);
  EXPECT_NEAR(bar.value(), 1.0f, 1e-4);
}

TEST_F(LoadingPanelTest, ALowerTargetStopsTheBarThere) {
  BootAndStart();
  PanelController::Instance().Open<LoadingPanel>({0.3});
  Frames(40);
  // Without the target, 40 frames would bring the bar to about 0.8. The tolerance is just over one
  // step of 0.02.
  EXPECT_NEAR(Node("Slider")->Get<platform::ui::Slider>()->value(), 0.3f, 0.021f);
}

TEST_F(LoadingPanelTest, ADamagedRangeKeepsTheLayoutsBackground) {
  // The row is valid JSON, but param1 is a word instead of a number.
  content.Tables({{"global", {R"({"ID":1,"stringID":"BGsmallID","param1":"twelve"})"}},
                  {"default_language", {R"({"ID":11,"stringID":"English","jsonName":"language_en"})"}},
                  {"language_en", {R"({"ID":10001,"text":"Hello"})"}}});
  BootAndStart();
  PanelController::Instance().Open<LoadingPanel>({1.0f});
  ASSERT_TRUE(Live());
  EXPECT_TRUE(Logged("LoadingPanel: global"));
  EXPECT_EQ(Node("BG")->Get<platform::ui::Image>()->sprite().name, "12001");
}

}  // namespace
