/*
 * Plays the wheel screen as a user would: opens it over the world of WheelWishWorld, presses
 * buttons, moves time on and then reads labels, the progress record and the windows the wheel
 * asked for. OpenWheel starts the game and the screen, Spin turns the wheel until it has stopped,
 * and the payout is judged from the recorded opening of the reward or suit window. Adverts finish
 * only when a test calls the stored callback. A new game has six free spins and a sure suit on its
 * first spin, which many expectations build on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <string>
#include <vector>

#include "WheelWishWorld.h"
#include "foundation/rewards/BookSuits.h"
#include "foundation/rewards/OddsEntry.h"
#include "foundation/rewards/RewardInfo.h"
#include "foundation/rewards/TurnRewardType.h"
#include "foundation/time/DateTime.h"
#include "platform/ui/Text.h"
#include "wheelwish/TurnPanel.h"

namespace {

using foundation::OddsEntry;
using foundation::TurnRewardType;
using wheelwish::TurnPanel;
using namespace wheelwish::testing_support;

class TurnPanelTest : public WheelWishWorld {
 protected:
  void OpenWheel() {
    BootAndStart();
    Open(TurnPanel::kName);
    ASSERT_TRUE(Live(TurnPanel::kName));
  }
  std::string Label(std::string_view path) const {
    auto* text = Get<platform::ui::Text>(TurnPanel::kName, path);
    return text ? text->text() : "<none>";
  }
  // Presses the spin button and lets the wheel stop.
  void Spin() {
    Press(TurnPanel::kName, "BG/pointer");
    Advance(4);
  }
  // The newest reward window's argument, or a default-made reward if none was opened; any_cast
  // throws if the argument has another type.
  TurnRewardType LastTurnReward() const {
    std::vector<Opened> opened = OpenedAs(kTurnReward);
    if (opened.empty()) return {};
    return std::any_cast<TurnRewardType>(opened.back().args.at(0));
  }
};

TEST_F(TurnPanelTest, TheFirstSpinPaysASuitAndLaterSpinsPayByWeight) {
  OpenWheel();
  EXPECT_EQ(analytics.events, std::vector<std::string>{"ui_open TurnPanel"});
  EXPECT_EQ(Label("BG/Rate/Text"), "First spin wins a suit");
  EXPECT_EQ(Label("BG/BigReward/Text"), "X6");
  EXPECT_EQ(Label("BG/BigReward/Timer"), "Full");

  // By weight a roll of 1 falls in the first segment, 30 gold, yet the first spin pays the suit.
  // The last value, index 1 of 103#108, selects 108.
  PinRandom({1, 10, 1});  // the roll, the brake, the second of the two suits
  Spin();
  std::vector<Opened> suits = OpenedAs(kSuitReward);
  ASSERT_EQ(suits.size(), 1u);
  const auto info = std::any_cast<foundation::RewardInfo>(suits[0].args.at(0));
  EXPECT_TRUE(info.showImage.valid());
  EXPECT_FALSE(info.callBack) << "the suit is granted already";
  EXPECT_TRUE(foundation::IsBookSuitOwned(108));
  EXPECT_FALSE(foundation::IsBookSuitOwned(103));
  EXPECT_EQ(Progress().TurnFreeNum(), 5);
  EXPECT_EQ(Progress().GetCollectItem(1), 1);
  EXPECT_EQ(Label("BG/Rate/Text"), "Sure within 10");
  EXPECT_EQ(Label("BG/BigReward/Text"), "X5");
  EXPECT_TRUE(Get<platform::ui::Button>(TurnPanel::kName, "BG/pointer")->interactable);

  struct Case {
    int roll, num, gold, tickets;
    std::string des;
  };
  // Each segment weighs 10, so the running sum places 25 in the third one, key 2, and 79 in the
  // eighth, key 7. The expected 10225 is a text id without a row in the language table, which
  // comes out as the id itself.
  const std::vector<Case> cases = {
      {25, 60, 60, 0, ""},        // key 2: 60 gold
      {15, 0, 0, 1, "Tickets!"},  // key 1: one wish ticket
      {35, 50, 50, 0, "10225"},   // key 3: a dress item is paid as 50 gold
      {79, 0, 0, 0, ""},          // key 7 by weight: a suit, the counters untouched
  };
  int label = 10;
  for (const Case& c : cases) {
    const int gold = Progress().WishGold(), tickets = Progress().WishFreeNum();
    const std::size_t turnRewards = OpenedAs(kTurnReward).size();
    // A new queue for each spin, so values one spin leaves unread cannot shift the next. For roll
    // 79 the 0 leads to suit 103, as 108 is owned by then.
    PinRandom({c.roll, 10, 0});
    Spin();
    EXPECT_EQ(Progress().WishGold() - gold, c.gold) << "roll " << c.roll;
    EXPECT_EQ(Progress().WishFreeNum() - tickets, c.tickets) << "roll " << c.roll;
    if (c.roll == 79) {
      EXPECT_EQ(OpenedAs(kSuitReward).size(), 2u);
      EXPECT_TRUE(foundation::IsBookSuitOwned(103));
    } else {
      // Without a new window LastTurnReward would hand back the previous spin's reward, so the
      // test stops here.
      ASSERT_EQ(OpenedAs(kTurnReward).size(), turnRewards + 1) << "roll " << c.roll;
      EXPECT_EQ(LastTurnReward().num, c.num);
      EXPECT_EQ(LastTurnReward().des, c.des);
      EXPECT_TRUE(LastTurnReward().sprite.valid());
    }
    EXPECT_EQ(Label("BG/Rate/Text"), "Sure within " + std::to_string(--label));
  }
  EXPECT_EQ(Progress().TurnFreeNum(), 1);
}

TEST_F(TurnPanelTest, WithEverySuitOwnedTheRarePays300Gold) {
  OpenWheel();
  // Granted with the screen already open: the payout has to look at ownership after the opening.
  // The spin needs no pinned roll, as a first spin lands on the rare prize anyway.
  foundation::GrantBookSuit(103);
  foundation::GrantBookSuit(108);
  Spin();
  EXPECT_TRUE(OpenedAs(kSuitReward).empty());
  EXPECT_EQ(LastTurnReward().num, 300);
  EXPECT_EQ(LastTurnReward().des, "All suits");
  EXPECT_EQ(Progress().WishGold(), 300);
}

TEST_F(TurnPanelTest, NoFreeSpinShowsTheToastAndSpinsNothing) {
  OpenWheel();
  Progress().SetTurnFreeNum(0);
  Press(TurnPanel::kName, "BG/pointer");
  EXPECT_TRUE(Live("Toast"));
  Advance(4);
  EXPECT_TRUE(OpenedWindows().empty());
  EXPECT_TRUE(Progress().IsFirstTurnGame());
}

TEST_F(TurnPanelTest, ATableWithoutItsRareSegmentRefusesTheSpin) {
  // Keys 0 and 1 exist and 2 is the first gap, the one the log names.
  WriteTables({R"({"ID":0,"type":0,"param":30,"weight":10,"pic":"金币1","desc":0})",
               R"({"ID":1,"type":0,"param":30,"weight":10,"pic":"金币1","desc":0})"});
  OpenWheel();
  EXPECT_TRUE(Logged("Wheel: table draw: no segment 2"));
  Spin();
  EXPECT_TRUE(Logged("Wheel: no spin"));
  EXPECT_EQ(Progress().TurnFreeNum(), 6);
  EXPECT_TRUE(OpenedWindows().empty());
}

TEST_F(TurnPanelTest, DamagedStoredTimesAreResetAndTheScreenStillOpens) {
  BootAndStart();
  // Written after the start and before Open, because the opening is what reads them.
  store().SetString("TurnTimer", "half past");
  store().SetString("LastTime", "-x");
  Open(TurnPanel::kName);
  ASSERT_TRUE(Live(TurnPanel::kName));
  EXPECT_TRUE(Logged("TurnTimer holds \"half past\""));
  EXPECT_TRUE(Logged("Stored \"LastTime\" holds \"-x\""));
  EXPECT_EQ(Label("BG/BigReward/Text"), "X6");
  Spin();
  EXPECT_EQ(OpenedAs(kSuitReward).size(), 1u);
}

TEST_F(TurnPanelTest, ClosingWhileTheWheelTurnsDropsThePayoutAndKeepsTheSpin) {
  OpenWheel();
  Press(TurnPanel::kName, "BG/pointer");
  // With the 0.3 s of Press the wheel has turned for about 0.8 s, short of its stop.
  Advance(0.5);
  foundation::PanelController::Instance().Close(TurnPanel::kName);
  Advance(4);
  EXPECT_FALSE(Live(TurnPanel::kName));
  EXPECT_TRUE(OpenedWindows().empty());
  EXPECT_EQ(Progress().TurnFreeNum(), 6);
  EXPECT_EQ(ads.interstitials, 1);
}

TEST_F(TurnPanelTest, TheAdvertAddsThreeSpinsEvenAfterTheScreenClosed) {
  OpenWheel();
  Progress().SetTurnFreeNum(1);
  Press(TurnPanel::kName, "BG/AdsButton");
  ASSERT_EQ(ads.rewarded.size(), 1u);
  foundation::PanelController::Instance().Close(TurnPanel::kName);
  Advance(1);
  // The advert ends after its screen is gone: 1 spin plus 3 makes 4.
  ads.rewarded[0]();
  EXPECT_EQ(Progress().TurnFreeNum(), 4);
}

TEST_F(TurnPanelTest, TheTimerSaysFullTheMomentTheSpinsAreFullAndNotBefore) {
  OpenWheel();
  Progress().SetTurnFreeNum(3);
  EXPECT_NE(Label("BG/BigReward/Timer"), "Full");
  Press(TurnPanel::kName, "BG/AdsButton");
  ASSERT_EQ(ads.rewarded.size(), 1u);
  // 3 + 3 reaches the full six; no time is advanced before the label is read.
  ads.rewarded[0]();
  EXPECT_EQ(Label("BG/BigReward/Timer"), "Full") << "without waiting for the next tick";
}

TEST_F(TurnPanelTest, TheOddsAreTheWeightsOrTheSureSuit) {
  OpenWheel();
  auto odds = [this] {
    Press(TurnPanel::kName, "BG/Odds");
    std::vector<Opened> opened = OpenedAs(kOdds);
    EXPECT_FALSE(opened.empty());
    EXPECT_EQ(std::any_cast<int>(opened.back().args.at(0)), TurnPanel::kOddsTitleId);
    return std::any_cast<std::vector<OddsEntry>>(opened.back().args.at(1));
  };
  std::vector<OddsEntry> entries = odds();
  ASSERT_EQ(entries.size(), 8u);
  // Before the first spin the suit is certain, so key 7 has the whole chance. Afterwards each
  // segment has 10 of the total weight 80, which is 1/8.
  for (int key = 0; key < 8; ++key) EXPECT_DOUBLE_EQ(entries[key].chance, key == 7 ? 1.0 : 0.0);
  EXPECT_EQ(entries[0].name, "30 gold");
  EXPECT_EQ(entries[7].name, "Rare Suit");
  EXPECT_TRUE(entries[1].picture.valid());

  Spin();
  entries = odds();
  for (const OddsEntry& entry : entries) EXPECT_DOUBLE_EQ(entry.chance, 1.0 / 8);
}

TEST_F(TurnPanelTest, TheCountdownRunsAndTimeAwayIsCaughtUpAtTheNextOpening) {
  OpenWheel();
  Spin();
  EXPECT_EQ(Label("BG/BigReward/Timer").substr(0, 6), "Next: ");
  const std::string before = Progress().TurnTimer();
  Advance(2);
  EXPECT_NE(Progress().TurnTimer(), before);

  foundation::PanelController::Instance().Close(TurnPanel::kName);
  Advance(1);
  EXPECT_EQ(Progress().LastTime(), std::to_string(foundation::ToBinary(foundation::Now())));
  Progress().SetTurnFreeNum(2);
  // The countdown has already lost a few seconds, so one hour covers its rest and one more full
  // half hour: 2 + 2 = 4 spins.
  PinNow(foundation::ToLocal(foundation::Now() + std::chrono::hours(1)));
  Open(TurnPanel::kName);
  EXPECT_EQ(Progress().TurnFreeNum(), 4);
  EXPECT_EQ(Label("BG/BigReward/Text"), "X4");
}

}  // namespace
