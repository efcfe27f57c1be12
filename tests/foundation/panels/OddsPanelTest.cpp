/*
 * Checks the odds window: how a chance becomes a percentage text, how a list of OddsEntry becomes
 * one line each under a translated title, and how wrong arguments are handled. The first test
 * calls the static ChanceText without a game. The others run on a fixture that adds the layouts
 * and sprites before booting, then open the panel by name and read its list through Content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/app/GameWorld.h"
#include "foundation/loading/Assets.h"
#include "foundation/panels/OddsPanel.h"
#include "foundation/panels/PanelController.h"
#include "foundation/rewards/OddsEntry.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using foundation::OddsEntry;
using foundation::OddsPanel;

TEST(OddsPanelChance, ShowsAChanceToATenthOfAPercent) {
  // 0.0004 is 0.04% and rounds down to 0.0%, while 0.0005 is 0.05% and rounds up to 0.1%. Values
  // outside 0 to 1 are clamped, so -0.2 reads as 0.0% and 1.5 as 100.0%.
  const std::pair<double, const char*> cases[] = {
      {0.0, "0.0%"}, {1.0, "100.0%"}, {0.25, "25.0%"}, {1.0 / 3, "33.3%"}, {2.0 / 3, "66.7%"},
      {0.0004, "0.0%"}, {0.0005, "0.1%"}, {-0.2, "0.0%"}, {1.5, "100.0%"}};
  for (auto [chance, text] : cases) EXPECT_EQ(OddsPanel::ChanceText(chance), text) << chance;
}

class OddsPanelTest : public foundation::testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    content.GameLayout("OddsPanel");
    content.GameLayout("OddsItem");
    content.Sheet("titleui", {"windowFrame", "ribbon", "tag"});
    content.Sheet("common", {"mask", "clickRing1", "clickRing2", "clickStar", "clickHeart", "star", "heart", "shine",
                             "close"});
    BootAndStart();
  }
  // Looks the panel up afresh on each call, so it also fits after a reopen. The root is used
  // unchecked: the panel must have been opened.
  platform::Node* Content() const {
    return foundation::PanelController::Instance().PanelRoot(OddsPanel::kName)->Find("BG/List/Viewport/Content");
  }
  static std::string TextOf(platform::Node* line, const char* path) {
    return line->Find(path)->Get<platform::ui::Text>()->text();
  }
};

TEST_F(OddsPanelTest, OneLinePerPrizeWithItsPictureNameAndChanceUnderTheTitle) {
  std::vector<OddsEntry> lines = {{foundation::SheetSprite("common", "star"), "Star", 0.25},
                                  {foundation::SheetSprite("common", "heart"), "Heart", 0.75}};
  // The first argument is the language id of the title, and 10001 reads "Hello" below.
  foundation::PanelController::Instance().Open(OddsPanel::kName, {10001, lines});
  platform::Node* list = Content();
  ASSERT_EQ(list->childCount(), 2u);
  EXPECT_EQ(TextOf(list->child(0), "Name"), "Star");
  EXPECT_EQ(TextOf(list->child(1), "Chance"), "75.0%");
  EXPECT_EQ(list->child(1)->Find("Image")->Get<platform::ui::Image>()->sprite().name, "heart");
  auto* title = foundation::PanelController::Instance().PanelRoot(OddsPanel::kName)->Find("BG/Title");
  EXPECT_EQ(title->Get<platform::ui::Text>()->text(), "Hello");

  // Shown again with other odds, the old lines go.
  foundation::PanelController::Instance().Open(OddsPanel::kName, {10001, std::vector<OddsEntry>{lines[0]}});
  // The count is taken a frame later, so lines removed during Open have time to leave the list.
  Frames(1);
  EXPECT_EQ(Content()->childCount(), 1u);
}

TEST_F(OddsPanelTest, WrongArgumentsAreReportedAndShowNoLines) {
  // The panel still has to exist after the bad call, because Content reads its root.
  foundation::PanelController::Instance().Open(OddsPanel::kName, {std::string("odds")});
  EXPECT_EQ(Content()->childCount(), 0u);
  EXPECT_TRUE(Logged("OddsPanel: opened without"));
}

}  // namespace
