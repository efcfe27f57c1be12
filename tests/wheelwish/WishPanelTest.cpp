/*
 * Drives the wish screen from opening to reward: free, advert and gold wishes, paging through the
 * suits, the details window and the odds. A wish pressed on the screen opens the real reward
 * window, and WishWith waits for its body, notes which frame it shows and closes it, so that the
 * next press meets the wish screen again. Results are read from the progress record, above all the
 * won items, and from labels and button states. Where a draw is not pinned, the expectations hold
 * for any order.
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
#include "foundation/store/PrefsData.h"
#include "foundation/time/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "wheelwish/WishDetailsPanel.h"
#include "wheelwish/WishPanel.h"
#include "wheelwish/WishRewardPanel.h"

namespace {

using wheelwish::WishDetailsPanel;
using wheelwish::WishPanel;
using wheelwish::WishRewardPanel;
using namespace wheelwish::testing_support;

class WishPanelTest : public WheelWishWorld {
 protected:
  void OpenWish() {
    BootAndStart();
    Open(WishPanel::kName);
    ASSERT_TRUE(Live(WishPanel::kName));
  }
  std::string Label(std::string_view path) const {
    auto* text = Get<platform::ui::Text>(WishPanel::kName, path);
    return text ? text->text() : "<none>";
  }
  // A node under a hidden parent counts as inactive, and so does a path that leads nowhere.
  bool Active(std::string_view path) const {
    platform::Node* node = PanelNode(WishPanel::kName, path);
    return node && node->activeInHierarchy();
  }
  bool Interactable(std::string_view path) const {
    auto* button = Get<platform::ui::Button>(WishPanel::kName, path);
    return button && button->interactable;
  }
  // The gold button has two places, one beside the free wish and one for when the advert wish
  // shows.
  platform::Vec2 GoldButtonAt() const {
    return PanelNode(WishPanel::kName, "BG/ButtonGroup/GoldWish")->rect().anchoredPosition();
  }
  // The active buttons of the screen (the wish buttons and the rest) whose
  // rectangles cross another's.
  std::vector<std::string> Overlapping() const {
    std::vector<platform::Node*> buttons;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(platform::Node*)> walk = [&](platform::Node* node) {
      if (!node->activeInHierarchy()) return;
      if (node->Get<platform::ui::Button>()) buttons.push_back(node);
      for (std::size_t i = 0; i < node->childCount(); ++i) walk(node->child(i));
    };
    walk(PanelNode(WishPanel::kName, "BG"));
    std::vector<std::string> crossing;
    for (std::size_t a = 0; a < buttons.size(); ++a)
      for (std::size_t b = a + 1; b < buttons.size(); ++b) {
        platform::Vec2 p[4], q[4];
        buttons[a]->rect().WorldCorners(p);
        buttons[b]->rect().WorldCorners(q);
        // Corner 0 holds the smaller x and y, corner 2 the larger. With strict comparisons, spans
        // of 0 to 100 and 100 to 200 only touch and do not cross, while 0 to 100 and 90 to 200 do,
        // if they also cross in y.
        if (p[0].x < q[2].x && q[0].x < p[2].x && p[0].y < q[2].y && q[0].y < p[2].y)
          crossing.push_back(buttons[a]->name() + "/" + buttons[b]->name());
      }
    return crossing;
  }
  // Taps a wish and closes the reward window it opened; the frame kind it showed.
  int WishWith(const char* button) {
    // Returns 0 if the press opened no window, 2 for the common frame and 3 for the rare one.
    Press(WishPanel::kName, button);
    if (!Live(WishRewardPanel::kName)) return 0;
    // Lets the window's opening run out before its frame is read and its Yes button pressed.
    Advance(1.6);
    const int kind = PanelNode(WishRewardPanel::kName, "BG/Type3")->activeSelf() ? 3 : 2;
    EXPECT_EQ(PanelNode(WishRewardPanel::kName, "BG/Type2")->activeSelf(), kind == 2);
    Press(WishRewardPanel::kName, "BG/YesButton");
    return kind;
  }
  // The won items, in id order.
  std::vector<int> Won() {
    std::vector<int> won = Progress().GetWishItem();
    std::sort(won.begin(), won.end());
    return won;
  }
};

TEST_F(WishPanelTest, FreeWishesDrawCommonItemsThenTheAdvertWishTakesOver) {
  OpenWish();
  EXPECT_EQ(analytics.events, std::vector<std::string>{"ui_open WishPanel"});
  EXPECT_EQ(Label("BG/SuitName/Text"), "Picnic");
  EXPECT_EQ(Progress().WishAdsNum(), 3) << "the first opening is a new day";
  EXPECT_TRUE(Active("BG/ButtonGroup/FreeWish"));
  EXPECT_FALSE(Active("BG/ButtonGroup/FreeAdsWish"));
  EXPECT_EQ(Label("BG/ButtonGroup/FreeWish/Text"), "Free Wish X2");
  EXPECT_EQ(GoldButtonAt(), WishPanel::kGoldBesideFree);
  EXPECT_EQ(Overlapping(), std::vector<std::string>());

  EXPECT_EQ(WishWith("BG/ButtonGroup/FreeWish"), 2);
  EXPECT_EQ(Progress().WishFreeNum(), 1);
  // The daily reset had set this flag to 1; using a free wish puts it to 0, which allows the
  // top-up on the next new day.
  EXPECT_EQ(Progress().WishFreeDayNum(), 0);
  EXPECT_EQ(Label("BG/ButtonGroup/FreeWish/Text"), "Free Wish");
  EXPECT_EQ(WishWith("BG/ButtonGroup/FreeWish"), 2);
  // Nothing pins the draw, so the two items may come in either order; Won() sorts them.
  EXPECT_EQ(Won(), (std::vector<int>{20201, 21101})) << "the common items, never the rare one";
  EXPECT_EQ(Progress().GetCollectItem(2), 2);

  // No tickets and no common item left: the advert wish shows, offers nothing.
  EXPECT_FALSE(Active("BG/ButtonGroup/FreeWish"));
  EXPECT_TRUE(Active("BG/ButtonGroup/FreeAdsWish"));
  EXPECT_EQ(GoldButtonAt(), WishPanel::kGoldWithAdvert);
  EXPECT_EQ(Overlapping(), std::vector<std::string>());
  EXPECT_EQ(Label("BG/ButtonGroup/FreeAdsWish/Text"), "Video Wish X3");
  EXPECT_FALSE(Interactable("BG/ButtonGroup/FreeAdsWish"));
  WishWith("BG/ButtonGroup/FreeAdsWish");
  EXPECT_TRUE(ads.rewarded.empty());
  EXPECT_TRUE(Interactable("BG/ButtonGroup/GoldWish")) << "the rare item is left";
}

TEST_F(WishPanelTest, AnAdvertWishDrawsWhileTheScreenIsOpenAndKeepsATicketAfterIt) {
  BootAndStart();
  // Yesterday's free wish unused: no top-up today.
  Progress().SetWishFreeNum(0);
  Progress().SetWishFreeDayNum(1);
  Open(WishPanel::kName);
  Press(WishPanel::kName, "BG/ButtonGroup/FreeAdsWish");
  ASSERT_EQ(ads.rewarded.size(), 1u);
  // The advert ends with the screen open, so the item is drawn inside this call, before any time
  // passes.
  ads.rewarded[0]();
  EXPECT_EQ(Progress().WishAdsNum(), 2);
  EXPECT_EQ(Won().size(), 1u);
  EXPECT_TRUE(Live(WishRewardPanel::kName));
  Advance(1.6);
  Press(WishRewardPanel::kName, "BG/YesButton");
  EXPECT_EQ(Label("BG/ButtonGroup/FreeAdsWish/Text"), "Video Wish X2");

  Press(WishPanel::kName, "BG/ButtonGroup/FreeAdsWish");
  ASSERT_EQ(ads.rewarded.size(), 2u);
  foundation::PanelController::Instance().Close(WishPanel::kName);
  Advance(1);
  // This one ends after the screen closed: the advert wish is spent, 2 to 1, but a ticket is given
  // and no item is drawn.
  ads.rewarded[1]();
  EXPECT_EQ(Progress().WishAdsNum(), 1);
  EXPECT_EQ(Progress().WishFreeNum(), 1) << "kept as a ticket";
  EXPECT_EQ(Won().size(), 1u);
  EXPECT_TRUE(Logged("a wish ticket is kept instead"));
}

TEST_F(WishPanelTest, TheGoldWishChargesDrawsRareUpToTheThresholdAndTakesTheOtherListWhenOneIsEmpty) {
  OpenWish();
  // Less than the price of 200: nothing is drawn and nothing charged.
  Progress().SetWishGold(100);
  Press(WishPanel::kName, "BG/ButtonGroup/GoldWish");
  EXPECT_TRUE(Live("Toast"));
  EXPECT_TRUE(Won().empty());
  EXPECT_EQ(Progress().WishGold(), 100);

  Progress().SetWishGold(1000);
  // A roll above 30 goes to the common list, where index 0 is 20201.
  PinRandom({31, 0});
  EXPECT_EQ(WishWith("BG/ButtonGroup/GoldWish"), 2);
  EXPECT_EQ(Won(), (std::vector<int>{20201}));
  EXPECT_EQ(Progress().WishGold(), 800);

  // 30 is still rare: the threshold itself belongs to the rare side. Press is used and not
  // WishWith, because the window must stay open while its gold counter is read.
  PinRandom({30, 0});
  Press(WishPanel::kName, "BG/ButtonGroup/GoldWish");
  EXPECT_EQ(Get<platform::ui::Text>(WishRewardPanel::kName, "BG/Gold/Text")->text(), "600")
      << "charged before the window opens";
  Advance(1.6);
  EXPECT_TRUE(PanelNode(WishRewardPanel::kName, "BG/Type3")->activeSelf());
  EXPECT_FALSE(PanelNode(WishRewardPanel::kName, "BG/Type2")->activeSelf());
  EXPECT_TRUE(Get<platform::ui::Image>(WishRewardPanel::kName, "BG/Type3/reward/Image")->sprite().valid());
  Press(WishRewardPanel::kName, "BG/YesButton");
  EXPECT_EQ(Won(), (std::vector<int>{20201, 21102}));

  // No rare left: any roll draws common; then nothing is left at all.
  PinRandom({1, 0});
  // The 1 stands on the rare side, yet the frame is the common one: 21101 is the last item left.
  EXPECT_EQ(WishWith("BG/ButtonGroup/GoldWish"), 2);
  EXPECT_FALSE(Interactable("BG/ButtonGroup/GoldWish"));
  // Two tickets are still there, but no common item is left to spend them on.
  EXPECT_FALSE(Interactable("BG/ButtonGroup/FreeWish"));
  EXPECT_EQ(Progress().WishGold(), 400);
}

TEST_F(WishPanelTest, ACompletedSuitIsCountedOnceAndOwnedInTheBook) {
  OpenWish();
  Progress().SetWishGold(2000);
  // Three wishes for 600 gold take all three items of the list, whatever the rolls are.
  for (int k = 0; k < 3; ++k) WishWith("BG/ButtonGroup/GoldWish");
  ASSERT_EQ(Won().size(), 3u);
  EXPECT_EQ(Progress().SuitUnlockNum(), 1);
  EXPECT_EQ(foundation::PrefsData::Instance().GetInt("WishSuitIsUnlock112", 0), 1);
  EXPECT_TRUE(foundation::IsBookSuitOwned(112));
  EXPECT_FALSE(foundation::IsBookSuitOwned(115));

  // Another opening and more wishes do not count it again.
  foundation::PanelController::Instance().Close(WishPanel::kName);
  Advance(1);
  Open(WishPanel::kName);
  // The list is used up by now, so this press can draw nothing.
  Press(WishPanel::kName, "BG/ButtonGroup/GoldWish");
  EXPECT_EQ(Progress().SuitUnlockNum(), 1);
}

TEST_F(WishPanelTest, PagingNeverLeavesTheList) {
  for (const char* week : {"112", "112#115", "112#115#120"}) {
    SCOPED_TRACE(week);
    // The ids joined by # give lists of one, two and three suits. The tables are written before
    // OpenWish starts the game, and Shutdown at the end lets the next round start anew.
    WriteTables({},
                {std::string(R"({"ID":9,"stringID":"wishweek1suit","param1":")") + week + "\"}",
                 R"({"ID":10,"stringID":"wishweek2suit","param1":"115"})"},
                {},
                {R"({"ID":112,"name":10412,"group":{"suitId":[20201,21101,21102]}})",
                 R"({"ID":115,"name":10415,"group":{"suitId":[20202,21103]}})",
                 R"({"ID":120,"name":10420,"group":{"suitId":[]}})"});
    OpenWish();
    WishPanel& panel = *foundation::PanelController::Instance().Find<WishPanel>();
    const int n = int(panel.tapWeek.size());
    EXPECT_FALSE(Interactable("BG/Left"));
    EXPECT_EQ(Interactable("BG/Right"), n > 1);
    // n + 1 steps are more than the list holds: with n = 2 the index goes 0, 1, 1, 1. The method
    // is called directly, since a disabled button would not pass the press on.
    for (int step = 0; step <= n; ++step) panel.OnClickPageButton(1);
    EXPECT_EQ(panel.index, n - 1);
    EXPECT_FALSE(Interactable("BG/Right"));
    EXPECT_EQ(Interactable("BG/Left"), n > 1);
    for (int step = 0; step <= n; ++step) panel.OnClickPageButton(-1);
    EXPECT_EQ(panel.index, 0);
    EXPECT_EQ(Label("BG/SuitName/Text"), "Picnic");
    // A tab click puts the page back to the first suit.
    panel.OnClickWeekButton(false);
    panel.OnClickPageButton(-1);
    EXPECT_EQ(panel.index, 0);
    EXPECT_EQ(Label("BG/SuitName/Text"), "Wizard");
    Shutdown();
  }
}

TEST_F(WishPanelTest, TheDetailsShowProgressAndWhichWeekTheyList) {
  OpenWish();
  WishWith("BG/ButtonGroup/FreeWish");
  Press(WishPanel::kName, "BG/DetailsButton");
  ASSERT_TRUE(Live(WishDetailsPanel::kName));
  auto title = [this](std::string_view path) { return Get<platform::ui::Text>(WishDetailsPanel::kName, path)->text(); };
  EXPECT_EQ(title("BG/title/Text"), "This Week");
  EXPECT_EQ(title("BG/Scroll View/Viewport/Content/WishVerticalItemTwo(Clone)/title"), "Picnic (1/3)");
  platform::Node* grid =
      PanelNode(WishDetailsPanel::kName, "BG/Scroll View/Viewport/Content/WishVerticalItemTwo(Clone)/Grid");
  // Three items of suit 112, the rare one last. The mask covers an item not won yet, so one win
  // leaves two covered.
  ASSERT_EQ(grid->childCount(), 3u);
  EXPECT_EQ(grid->child(2)->name(), "WishRareItem(Clone)");
  int covered = 0;
  for (std::size_t i = 0; i < grid->childCount(); ++i) covered += grid->child(i)->Find("mask")->activeSelf();
  EXPECT_EQ(covered, 2);
  Press(WishDetailsPanel::kName, "BG/Close");

  Press(WishPanel::kName, "BG/NextWeekC");
  EXPECT_FALSE(Active("BG/ButtonGroup"));
  Press(WishPanel::kName, "BG/DetailsButton");
  EXPECT_EQ(title("BG/title/Text"), "Next Week");
  EXPECT_EQ(title("BG/Scroll View/Viewport/Content/WishVerticalItemTwo(Clone)/title"), "Wizard (0/2)");
}

TEST_F(WishPanelTest, AnItemOfACategoryWithoutPicturesShowsNoneAndIsLogged) {
  // Category 5 has no row in the filepath table, so the item can be won and listed but has no
  // picture.
  WriteTables({}, {}, {R"({"ID":20501,"BigEquipTypeID":5,"rareList":0,"appearWeek":1})"},
              {R"({"ID":112,"name":10412,"group":{"suitId":[20501]}})"});
  OpenWish();
  EXPECT_EQ(WishWith("BG/ButtonGroup/FreeWish"), 2);
  EXPECT_TRUE(Logged("filepath: no category 5 for won item 20501"));
  Press(WishPanel::kName, "BG/DetailsButton");
  EXPECT_TRUE(Logged("filepath: no category 5 for wish item 20501"));
  EXPECT_TRUE(Live(WishDetailsPanel::kName));
}

TEST_F(WishPanelTest, OnDayFourteenTheSecondListIsOn) {
  // Stored before the game starts. 14 days and an hour back counts as day 14, and the hour keeps
  // clear of the boundary.
  store().SetString("WishweekTime", foundation::FormatDateText(
                                        foundation::ToLocal(foundation::Now() - std::chrono::hours(24 * 14 + 1))));
  OpenWish();
  EXPECT_EQ(foundation::PanelController::Instance().Find<WishPanel>()->weekIndex, 2);
  EXPECT_EQ(Label("BG/SuitName/Text"), "Wizard");
  // 20202 is the only common item of the second list, so the result needs no pinned draw.
  EXPECT_EQ(WishWith("BG/ButtonGroup/FreeWish"), 2);
  EXPECT_EQ(Won(), (std::vector<int>{20202}));
}

TEST_F(WishPanelTest, TheOddsAreThoseOfTheListsTheWishesDrawFrom) {
  OpenWish();
  Press(WishPanel::kName, "BG/Odds");
  std::vector<Opened> opened = OpenedAs(kOdds);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(opened[0].args.at(0)), WishPanel::kOddsTitleId);
  const auto entries = std::any_cast<std::vector<foundation::OddsEntry>>(opened[0].args.at(1));
  std::vector<std::pair<std::string, double>> lines;
  for (const auto& e : entries) lines.emplace_back(e.name, e.chance);
  // A free wish shares 1 between the two common items. A gold wish gives the rare list 30 in 100,
  // all of it to one item, and splits the other 0.70 between the two commons, 0.35 each. Item
  // 21101 has no name of its own and is listed under its suit, Picnic.
  const std::vector<std::pair<std::string, double>> expected = {{"Free: Bangs", 0.5},
                                                                {"Free: Picnic", 0.5},
                                                                {"Gold: Gown rare", 0.3},
                                                                {"Gold: Bangs", 0.35},
                                                                {"Gold: Picnic", 0.35}};
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].first, expected[i].first);
    EXPECT_NEAR(lines[i].second, expected[i].second, 1e-12);
    EXPECT_TRUE(entries[i].picture.valid());
  }
}

}  // namespace
