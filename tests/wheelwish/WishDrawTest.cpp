/*
 * Checks the draw rules of the wish wheel as static functions, with no screen or stored progress
 * behind them. A day count gives a week list, the items of that week split into common and rare,
 * and a gold roll picks one of the two. The first three tests compare against hand-written cases.
 * The last replays the whole range of rolls through GoldList and compares the counted result with
 * GoldChanceEach, so the odds shown and the draw played cannot drift apart.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "wheelwish/WishDraw.h"

namespace {

using wheelwish::WishDraw;
using List = WishDraw::List;

TEST(WishDraw, TheListsTakeTurnsEveryFourteenDays) {
  // Day 28 opens the third period and goes back to list 1. Negative days must give 1 as well: -20
  // / 14 is -1 in C++, so a bare remainder by 2 would give -1 there.
  const std::vector<std::pair<int, int>> cases = {{0, 1},  {13, 1}, {14, 2}, {27, 2},
                                                  {28, 1}, {42, 2}, {-1, 1}, {-20, 1}};
  for (auto [days, week] : cases) EXPECT_EQ(WishDraw::WeekIndex(days), week) << "day " << days;
}

TEST(WishDraw, TheWeekListsHoldTheItemsNotYetWonSplitByRarity) {
  foundation::Table<int, foundation::WishItemTable> items;
  auto add = [&](int id, int rare, int week) {
    foundation::WishItemTable item;
    item.ID = id;
    item.rareList = rare;
    item.appearWeek = week;
    items.Add(id, item);
  };
  add(1, 0, 1), add(2, 1, 1), add(3, 0, 1), add(4, 0, 2), add(5, 2, 1);
  // Item 3 drops out as won and item 4 as belonging to week 2, which leaves 1, 2 and 5 to split.
  const wheelwish::WishLists lists = WishDraw::CurrentLists(items, 1, {{3, true}});
  std::vector<int> common, rare;
  for (const auto& item : lists.common) common.push_back(item.ID);
  for (const auto& item : lists.rare) rare.push_back(item.ID);
  EXPECT_EQ(common, (std::vector<int>{1, 5})) << "rareList other than 1 is common";
  EXPECT_EQ(rare, (std::vector<int>{2}));
}

TEST(WishDraw, TheGoldRollPicksRareUpToTheThresholdWhileAnyIsLeft) {
  struct Case {
    int b;
    std::size_t common, rare;
    List expected;
  };
  // The threshold is 30 and belongs to the rare side: b 30 is still rare, 31 is the first common
  // roll.
  const std::vector<Case> cases = {
      {1, 5, 3, List::Rare},     {30, 5, 3, List::Rare},  {31, 5, 3, List::Common},
      {100, 5, 3, List::Common}, {1, 5, 0, List::Common},  // no rare left
      {100, 0, 3, List::Rare},                             // the common list is empty: the other list
      {50, 0, 0, List::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WishDraw::GoldList(c.b, 30, c.common, c.rare), c.expected)
        << "b " << c.b << ", " << c.common << "/" << c.rare;
}

// Every gold roll and every index of the list it picks, counted, against the
// chance each item is shown with.
TEST(WishDraw, GoldChancesEqualTheOutcomesOfEveryRoll) {
  struct Case {
    int senior;
    std::size_t common, rare;
  };
  // Threshold 0 must give the rare items a chance of 0 although two are left, and 130 lies above
  // the whole range of rolls.
  for (const Case& c : std::vector<Case>{{30, 4, 3}, {30, 5, 0}, {30, 0, 2}, {0, 2, 2}, {100, 2, 2}, {130, 3, 1}}) {
    std::map<std::pair<List, std::size_t>, double> counted;
    for (int b = WishDraw::kRollMin; b < WishDraw::kRollEnd; ++b) {
      const List list = WishDraw::GoldList(b, c.senior, c.common, c.rare);
      const std::size_t n = list == List::Rare ? c.rare : c.common;
      // A roll weighs 1/100, shared evenly by the n items of its list. For 30, 4, 3 a rare item
      // collects 30/100/3 = 0.1 and a common one 70/100/4 = 0.175.
      for (std::size_t i = 0; i < n; ++i) counted[{list, i}] += 1.0 / 100.0 / double(n);
    }
    double total = 0;
    for (List list : {List::Common, List::Rare}) {
      const std::size_t n = list == List::Rare ? c.rare : c.common;
      for (std::size_t i = 0; i < n; ++i) {
        const double shown = WishDraw::GoldChanceEach(list, c.senior, c.common, c.rare);
        // An outcome no roll reached reads as 0 here, so a chance shown for an item that cannot be
        // drawn fails.
        const double played = counted[{list, i}];
        EXPECT_NEAR(shown, played, 1e-12) << "senior " << c.senior << ", " << c.common << "/" << c.rare;
        total += shown;
      }
    }
    EXPECT_NEAR(total, 1.0, 1e-12);
  }
}

}  // namespace
