/*
 * Checks how a panel finds its parts by path and reports the ones it lacks. One probe panel is
 * opened per test and the log is cleared afterwards, so the lines counted come from the look-up
 * under test. A miss gives null and one log line; wired actions run after the press animation
 * unless asked to run at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/app/GameWorld.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ProbePanels.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using namespace foundation::testing_support;
using foundation::PanelBase;

// The typed look-ups of a panel on the probe layout ("BG" with a "Close"
// button that has an image and no text).
class PanelLookupTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    content.Template(kRealTimeName, ProbeLayout(kRealTimeName));
    BootAndStart();
    foundation::PanelController::Instance().Open<RealTimePanel>();
    panel_ = foundation::PanelController::Instance().Find(kRealTimeName);
    ASSERT_NE(panel_, nullptr);
    logs.clear();
  }
  PanelBase& panel() { return *panel_; }

 private:
  PanelBase* panel_ = nullptr;
};

TEST_F(PanelLookupTest, AFoundComponentIsReturnedWithoutALogLine) {
  EXPECT_EQ(panel().Find<platform::ui::Button>("BG/Close"), panel().FindNode("BG/Close")->Get<platform::ui::Button>());
  EXPECT_NE(panel().Find<platform::ui::Image>("BG/Close"), nullptr);
  EXPECT_TRUE(logs.empty());
}

TEST_F(PanelLookupTest, AMissingPartIsLoggedWithThePanelAndThePath) {
  struct Case {
    const char* path;
    const char* line;
  };
  // The bracket names the first gap on the way down: BG exists, BG/Frame does not. When just the
  // last part is missing, the path says enough and there is no bracket.
  const Case cases[] = {
      {"BG/Open", "Panel RealTimePanel: no node BG/Open"},
      {"BG/Frame/Close/Text", "Panel RealTimePanel: no node BG/Frame/Close/Text (BG/Frame is missing)"},
      {"Top/Close", "Panel RealTimePanel: no node Top/Close (Top is missing)"},
  };
  for (const Case& c : cases) {
    logs.clear();
    EXPECT_EQ(panel().Find<platform::ui::Button>(c.path), nullptr) << c.path;
    ASSERT_EQ(logs.size(), 1u) << c.path;
    EXPECT_EQ(logs[0], c.line);
  }
}

TEST_F(PanelLookupTest, ANodeWithoutTheComponentNamesTheComponent) {
  EXPECT_EQ(panel().Find<platform::ui::Text>("BG/Close"), nullptr);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0], "Panel RealTimePanel: node BG/Close has no platform::ui::Text");
}

TEST_F(PanelLookupTest, WireRunsTheActionAfterThePressOrAtOnce) {
  int pressed = 0;
  panel().Wire("BG/Close", [&] { ++pressed; });
  panel().FindNode("BG/Close")->Get<platform::ui::Button>()->Click();
  EXPECT_EQ(pressed, 0) << "the press animation comes first";
  Advance(0.25);
  EXPECT_EQ(pressed, 1);

  panel().Wire("BG/Close", [&] { pressed += 10; }, PanelBase::Press::Instant);
  panel().FindNode("BG/Close")->Get<platform::ui::Button>()->Click();
  // Wire adds an action and keeps the earlier one: the instant one makes 1 + 10 = 11 at once, and
  // the delayed one adds 1 after its animation, giving 12.
  EXPECT_EQ(pressed, 11);
  Advance(0.25);
  EXPECT_EQ(pressed, 12) << "the first action still follows its press";
}

TEST_F(PanelLookupTest, WireAndSetTextOnAMissingNodeOnlyLog) {
  panel().Wire("BG/Gone", [] {});
  panel().SetText("BG/Gone/Text", std::string("x"));
  // One line for each call; neither may touch the missing node.
  EXPECT_EQ(logs.size(), 2u);
}

}  // namespace
