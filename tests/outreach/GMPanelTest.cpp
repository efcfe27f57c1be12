/*
 * Presses the buttons of the GM panel in a booted game and checks what they change in the player's
 * progress and in the store. The fixture opens the panel at a pinned time, and its Press helper
 * clicks a button by path and lets time pass before the test reads the result. The month
 * arithmetic behind the timer button is also tested alone, without a game.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "foundation/app/GameWorld.h"
#include "foundation/helpers/Helper.h"
#include "foundation/panels/PanelController.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "outreach/GMPanel.h"
#include "outreach/RegisterPanels.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace {

using foundation::DateTime;
using outreach::GMPanel;

class GMPanelTest : public foundation::testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    content.GameLayout("GMPanel");
    content.Sheet("titleui", {"windowFrame", "openButton"});
    outreach::RegisterPanels();
    BootAndStart();
    // 31 March is chosen because February has no such day, so stepping a month back has to shorten
    // the date.
    PinNow({2024, 3, 31, 10, 30, 0});
    foundation::PanelController::Instance().Open(GMPanel::kName);
    ASSERT_NE(foundation::PanelController::Instance().Find(GMPanel::kName), nullptr);
  }
  void Press(std::string_view path) {
    platform::Node* root = foundation::PanelController::Instance().PanelRoot(GMPanel::kName);
    // A failed assertion here leaves only this helper; the calling test goes on to its own checks.
    ASSERT_NE(root, nullptr);
    platform::Node* node = root->Find(path);
    ASSERT_NE(node, nullptr) << path;
    node->Get<platform::ui::Button>()->Click();
    Advance(0.3);
  }
};

TEST_F(GMPanelTest, GoldAddsTenThousandWishGoldAPress) {
  Press("Gold");
  Press("Gold");
  EXPECT_EQ(foundation::PlayerProgress::Instance().GameData().WishGold(), 20000);
}

TEST_F(GMPanelTest, GrantsStopAtTheLargestCount) {
  // A backup may carry counts at the edge of int; a grant must not wrap them.
  foundation::PlayerProgress::Instance().GameData().SetWishGold(INT_MAX - 5);
  // Energy starts at the limit itself and gold 5 below it, so both a full count and one that would
  // pass the limit part way are covered.
  foundation::DiceGameData::Instance().SetEnergy(INT_MAX);
  Press("Gold");
  Press("Energy");
  EXPECT_EQ(foundation::PlayerProgress::Instance().GameData().WishGold(), INT_MAX);
  EXPECT_EQ(foundation::DiceGameData::Instance().Energy(), INT_MAX);
}

TEST_F(GMPanelTest, EnergyAddsOneLuckyBox) {
  Press("Energy");
  EXPECT_EQ(foundation::DiceGameData::Instance().Energy(), 10);
  // The grant must reach the store as well as the live count.
  EXPECT_EQ(store().GetInt("Energy"), 10);
}

TEST_F(GMPanelTest, NextSigninMovesTheDailyTimersBack) {
  foundation::Helper::SetNewDay("Signin");
  // Shows that today's sign-in counts as used, so the new day found at the end comes from the
  // button.
  ASSERT_FALSE(foundation::Helper::IsNewDay(false, "Signin"));
  Press("NextSignin");
  // One month back from 31 March 2024 is 29 February, a leap year's last day. The weekly timer
  // goes back 15 days instead: 31 - 15 = 16 March.
  EXPECT_EQ(store().GetString("Signin"), "2024/2/29 10:30:00");
  EXPECT_EQ(store().GetString("Task"), "2024/2/29 10:30:00");
  EXPECT_EQ(store().GetString("TurnDay"), "2024/2/29 10:30:00");
  EXPECT_EQ(store().GetString("WishweekTime"), "2024/3/16 10:30:00");
  EXPECT_TRUE(foundation::Helper::IsNewDay(false, "Signin"));
}

TEST_F(GMPanelTest, CloseClosesThePanel) {
  Press("Close");
  Frames(1);
  EXPECT_EQ(foundation::PanelController::Instance().Find(GMPanel::kName), nullptr);
}

TEST(GMPanelMonthTest, AMonthBackKeepsTheDayWhereTheMonthHasIt) {
  struct Case {
    DateTime from, to;
  };
  // The time of day is kept and January goes to December of the year before. A day the earlier
  // month lacks becomes its last day: 31 March gives 29 in 2024, while 30 March gives 28 in 2023.
  const Case cases[] = {
      {{2024, 4, 25, 10, 30, 5}, {2024, 3, 25, 10, 30, 5}},
      {{2024, 1, 15, 0, 0, 0}, {2023, 12, 15, 0, 0, 0}},
      {{2024, 3, 31, 23, 59, 59}, {2024, 2, 29, 23, 59, 59}},
      {{2023, 3, 30, 8, 0, 0}, {2023, 2, 28, 8, 0, 0}},
      {{2024, 5, 31, 8, 0, 0}, {2024, 4, 30, 8, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GMPanel::MonthBefore(c.from), c.to) << foundation::FormatDateText(c.from);
}

}  // namespace
