/*
 * Pure rules for the wish draw, without state: the day count gives the week index, that index and
 * the won ids give the two lists, and the list sizes with the roll decide what a gold wish draws.
 */
#include "wheelwish/WishDraw.h"

#include <algorithm>

namespace wheelwish {

namespace {

constexpr int kWeekDays = 14;

// How many of the rolls 1 … 100 draw rare.
int RareRolls(int seniorwishcommon) { return std::clamp(seniorwishcommon, 0, WishDraw::kRollEnd - WishDraw::kRollMin); }

}  // namespace

// Days 0 to 13 give 1, days 14 to 27 give 2, and day 28 gives 1 again.
int WishDraw::WeekIndex(int days) { return (std::max(days, 0) / kWeekDays) % 2 == 1 ? 2 : 1; }

WishLists WishDraw::CurrentLists(const foundation::Table<int, foundation::WishItemTable>& items, int weekIndex,
                                 const std::map<int, bool>& won) {
  WishLists lists;
  for (const auto& [id, record] : items) {
    if (record.appearWeek != weekIndex || won.contains(record.ID)) continue;
    (record.rareList == 1 ? lists.rare : lists.common).push_back(record);
  }
  return lists;
}

WishDraw::List WishDraw::GoldList(int b, int seniorwishcommon, std::size_t common, std::size_t rare) {
  if (common == 0 && rare == 0) return List::None;
  if (rare == 0) return List::Common;
  if (common == 0) return List::Rare;
  return b <= RareRolls(seniorwishcommon) ? List::Rare : List::Common;
}

// With a setting of 30, 4 rare and 10 common items, each rare one has 0.30 / 4 = 0.075 and each
// common one 0.70 / 10 = 0.07, which add up to 1.
double WishDraw::GoldChanceEach(List list, int seniorwishcommon, std::size_t common, std::size_t rare) {
  const double rolls = kRollEnd - kRollMin;
  double share = 0;
  std::size_t count = 0;
  if (list == List::Rare && rare > 0) {
    share = common == 0 ? 1.0 : RareRolls(seniorwishcommon) / rolls;
    count = rare;
  } else if (list == List::Common && common > 0) {
    share = rare == 0 ? 1.0 : 1.0 - RareRolls(seniorwishcommon) / rolls;
    count = common;
  }
  return count ? share / double(count) : 0.0;
}

}  // namespace wheelwish
