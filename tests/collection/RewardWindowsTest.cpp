/*
 * Checks the three shared reward windows: the plain reward, the suit that may offer an advert, and
 * the item window fed from a queue. A test opens a window with a RewardInfo or with three ints,
 * presses a button and then looks at what reached the board, the roll counter or the queue. The
 * counter, the queue and the coin widget are reached through global instances, so their state also
 * outlives a window.
 */
#include <gtest/gtest.h>

#include <string>

#include "RewardWindowWorld.h"
#include "collection/AdsCongratulaWindow.h"
#include "collection/BookRewardPanel.h"
#include "collection/BookRewardSuitPanel.h"
#include "foundation/loading/Assets.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/rewards/RewardInfo.h"
#include "foundation/rewards/RewardQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using collection::AdsCongratulaWindow;
using collection::BookRewardPanel;
using collection::BookRewardSuitPanel;
using collection::testing_support::StandInBoard;
using foundation::RewardInfo;
using foundation::UICurrentcyCollect;

class RewardWindowsTest : public collection::testing_support::RewardWindowWorld {
 protected:
  // The panel must be open and the node must carry a Text, since neither is checked here.
  std::string Text(std::string_view panel, std::string_view path) const {
    return Node(panel, path)->Get<platform::ui::Text>()->text();
  }
  // The base reward of several tests, which change their own copy, for instance turning isGold off
  // to make a ticket.
  static RewardInfo Gold() {
    RewardInfo reward;
    reward.showImage = foundation::SheetSprite("dicecommon", "金币组");
    reward.info = "X20";
    reward.des = "Gold 1/12";
    reward.isGold = true;
    return reward;
  }
  // The braces wrap the reward into an argument list of one entry, which the window unpacks when
  // it opens.
  void Open(const char* name, const RewardInfo& reward) { foundation::PanelController::Instance().Open(name, {reward}); }
  // Three zeros mean "take the next item from the queue". Otherwise category and id name the item,
  // and kind 1 goes with a room item.
  void Open(int category, int id, int kind) {
    foundation::PanelController::Instance().Open(AdsCongratulaWindow::kName, {category, id, kind});
  }
  std::string ItemShown() const {
    return Node(AdsCongratulaWindow::kName, "BG/item")->Get<platform::ui::Image>()->sprite().name;
  }
  std::string ItemNamed() const { return Text(AdsCongratulaWindow::kName, "BG/Won"); }
};

TEST_F(RewardWindowsTest, TheRewardWindowShowsTheRewardAndBurstsGoldWhenItCloses) {
  OpenBoard();
  Open(BookRewardPanel::kName, Gold());
  EXPECT_EQ(Text(BookRewardPanel::kName, "BG/des"), "Gold 1/12");
  EXPECT_EQ(Text(BookRewardPanel::kName, "BG/Image/Text"), "X20");
  EXPECT_EQ(Text(BookRewardPanel::kName, "BG/YesButton/Text"), "Collect");
  EXPECT_EQ(Node(BookRewardPanel::kName, "BG/Image/Gold")->Get<platform::ui::Image>()->sprite().name, "金币组");
  // Read before time moves on: the window starts at less than half its size and has reached full
  // size after 0.35.
  EXPECT_LT(Node(BookRewardPanel::kName, "BG")->rect().localScale().x, 0.5f) << "it grows in";
  Advance(0.35);
  EXPECT_NEAR(Node(BookRewardPanel::kName, "BG")->rect().localScale().x, 1.0f, 1e-3);

  // Checked before the press, so that the coins seen afterwards can only come from closing the
  // window.
  EXPECT_FALSE(UICurrentcyCollect::_instance->isPlaying());
  // The layout shows the default button; "Collect", where a layout shows
  // it, closes the same way instead of doing nothing.
  Node(BookRewardPanel::kName, "BG/YesButton")->SetActive(true);
  Press(BookRewardPanel::kName, "BG/YesButton");
  Frames(1);
  EXPECT_FALSE(Live(BookRewardPanel::kName));
  EXPECT_TRUE(UICurrentcyCollect::_instance->isPlaying());
  // Ten coins fly although the label reads X20, so their number does not follow the label.
  EXPECT_EQ(UICurrentcyCollect::_instance->currencyParent()->childCount(), 10u);
}

TEST_F(RewardWindowsTest, CollectingResetsTheRollCounterFromFiveOn) {
  // Four is the highest value that is kept: 4 stays 4, while 5 and 9 both become 0.
  for (auto [before, after] : {std::pair{4, 4}, std::pair{5, 0}, std::pair{9, 0}}) {
    foundation::DiceGameData::Instance().StimulateNum = before;
    Open(BookRewardPanel::kName, Gold());
    Press(BookRewardPanel::kName, "BG/defaultButton");
    Frames(1);
    EXPECT_FALSE(Live(BookRewardPanel::kName));
    EXPECT_EQ(foundation::DiceGameData::Instance().StimulateNum, after) << before;
  }
}

TEST_F(RewardWindowsTest, WithoutTheBoardTheWindowStillClosesAndNothingFlies) {
  RewardInfo ticket = Gold();
  // Gold() has already set isGold, so this reward asks for the coin burst and the flight together,
  // and closing has to cope with the board missing for both.
  ticket.isMoveToIcon = true;
  ticket.target = "BG/Turn";
  Open(BookRewardPanel::kName, ticket);
  Press(BookRewardPanel::kName, "BG/Close");
  Frames(1);
  EXPECT_FALSE(Live(BookRewardPanel::kName));
}

TEST_F(RewardWindowsTest, ATicketFliesToItsButtonOnTheBoard) {
  OpenBoard();
  RewardInfo ticket = Gold();
  // With isGold off and isMoveToIcon on, the flight is left as the one effect to see.
  ticket.isGold = false;
  ticket.isMoveToIcon = true;
  ticket.target = "BG/Turn";
  Open(BookRewardPanel::kName, ticket);
  Press(BookRewardPanel::kName, "BG/defaultButton");
  // The flying copy hangs under the board and not under the window, so it can go on while the
  // window closes.
  platform::Node* copy = Node(StandInBoard::kName, "BG/Currency/flyIcon");
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(UICurrentcyCollect::_instance->isPlaying()) << "no coins for a ticket";
}

TEST_F(RewardWindowsTest, ASuitWithAGrantOffersTheAdvertWhichGrantsItEvenAfterTheWindowWent) {
  OpenBoard();
  StartAdverts();
  RewardInfo suit;
  suit.showImage = foundation::SheetSprite("common", "star");
  suit.isMoveToIcon = true;
  suit.target = "BG/Turn";
  int granted = 0;
  // The window offers the advert for a reward that carries a callBack; the next test leaves it out
  // and sees the button hidden. The lambda counts into a local of this test, so it must not run
  // after the test has ended.
  suit.callBack = [&granted] { ++granted; };
  Open(BookRewardSuitPanel::kName, suit);
  EXPECT_TRUE(Node(BookRewardSuitPanel::kName, "BG/YesButton")->activeSelf());
  EXPECT_EQ(Text(BookRewardSuitPanel::kName, "BG/YesButton/Text"), "Watch");
  EXPECT_EQ(Text(BookRewardSuitPanel::kName, "BG/Des"), "Watch 1 more");
  EXPECT_EQ(Text(BookRewardSuitPanel::kName, "BG/defaultButton/Text"), "Later");

  // A value other than zero lets the last check see the reset. It is also below five, from where
  // the plain reward window resets the counter on collecting.
  foundation::DiceGameData::Instance().StimulateNum = 3;
  Press(BookRewardSuitPanel::kName, "BG/YesButton");
  Press(BookRewardSuitPanel::kName, "BG/defaultButton");  // closed while the advert plays
  Frames(1);
  EXPECT_FALSE(Live(BookRewardSuitPanel::kName));
  EXPECT_NE(Node(StandInBoard::kName, "BG/Currency/flyIcon"), nullptr) << "the advert was started: it flies";
  // Pressing the advert button and closing the window grant nothing yet; the grant waits for the
  // advert to report back.
  EXPECT_EQ(granted, 0);
  // The report arrives after the window is gone, so neither the grant nor the counter reset may
  // depend on the window being open.
  FinishRewardedAdvert();
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(foundation::DiceGameData::Instance().StimulateNum, 0);
}

TEST_F(RewardWindowsTest, ASuitAlreadyGrantedHidesTheAdvertAndDoesNotFly) {
  OpenBoard();
  RewardInfo suit;
  // The flight is asked for here too, but no advert was started, so nothing may fly. The board is
  // open, which rules out a missing target as the reason.
  suit.isMoveToIcon = true;
  suit.target = "BG/Turn";
  Open(BookRewardSuitPanel::kName, suit);
  EXPECT_FALSE(Node(BookRewardSuitPanel::kName, "BG/YesButton")->activeSelf());
  EXPECT_EQ(Text(BookRewardSuitPanel::kName, "BG/Des"), "A new suit");
  EXPECT_EQ(Text(BookRewardSuitPanel::kName, "BG/defaultButton/Text"), "Great!");
  Press(BookRewardSuitPanel::kName, "BG/defaultButton");
  EXPECT_EQ(Node(StandInBoard::kName, "BG/Currency/flyIcon"), nullptr);
}

TEST_F(RewardWindowsTest, QueuedItemsShowOneWindowAfterTheOtherAndTheLastStaysUntilClosed) {
  auto& queue = foundation::RewardQueue::Instance().CacheReward;
  // The queue is a reference to the shared one, so the window draws from what is pushed here. It
  // shows 20207 on opening, then 21107 and 20208, one for each press.
  for (auto [category, id] : {std::pair{2, 20207}, std::pair{11, 21107}, std::pair{2, 20208}}) queue.push({category, id});
  Open(0, 0, 0);
  EXPECT_EQ(ItemShown(), "20207");
  EXPECT_EQ(ItemNamed(), "New for your wardrobe: hair!");
  for (auto [next, named] : {std::pair{"21107", "New for your wardrobe: Starry Night Gown!"},
                             std::pair{"20208", "New for your wardrobe: hair!"}}) {
    Press(AdsCongratulaWindow::kName, "BG/YesButton");
    // The next item comes up a frame after the close, so the window is live again here and must no
    // longer count as cached.
    Frames(2);
    ASSERT_TRUE(Live(AdsCongratulaWindow::kName));
    EXPECT_FALSE(foundation::PanelController::Instance().Find(AdsCongratulaWindow::kName)->isCaching) << next;
    EXPECT_EQ(ItemShown(), next);
    EXPECT_EQ(ItemNamed(), named);
  }
  // An item leaves the queue when it is shown, not when its window is closed, so the queue is
  // empty while the last item is still on screen.
  EXPECT_TRUE(queue.empty());
  // Reopened on the next frame, the window is not cut short by its own cache timer.
  Advance(6);
  ASSERT_TRUE(Live(AdsCongratulaWindow::kName));
  EXPECT_FALSE(foundation::PanelController::Instance().Find(AdsCongratulaWindow::kName)->isCaching);
  Press(AdsCongratulaWindow::kName, "BG/YesButton");
  // A closed window is kept in the cache for a while and still counts as live, so the clock has to
  // run past that time before it is gone.
  Advance(5.5);
  EXPECT_FALSE(Live(AdsCongratulaWindow::kName));
}

TEST_F(RewardWindowsTest, ARoomItemShowsItsThumbnailAndAQueuedItemWithoutACategoryIsSkipped) {
  // Kind 1 with category 3 takes its picture by way of roomfilepath; the filepath table has no row
  // 3.
  Open(3, 13005, 1);
  EXPECT_EQ(ItemShown(), "13005");
  Press(AdsCongratulaWindow::kName, "BG/YesButton");

  auto& queue = foundation::RewardQueue::Instance().CacheReward;
  // Category 40 has no filepath row. The same opening drops this item, logs it and goes on to the
  // gown, so both entries leave the queue and no empty window appears.
  queue.push({40, 99999});
  queue.push({11, 21107});
  Open(0, 0, 0);
  EXPECT_EQ(ItemShown(), "21107");
  EXPECT_TRUE(queue.empty());
  EXPECT_TRUE(Logged("without a filepath row; skipped"));
}

}  // namespace
