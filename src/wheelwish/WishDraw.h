#pragma once
// The rules of the wish draw that need no screen: which week list is on,
// the drawable items of the week, which list a gold wish draws from, and the
// chance of each item, all from the lists the draws use.
#include <cstddef>
#include <map>
#include <vector>

#include "foundation/tables/Table.h"
#include "foundation/tables/WishItemTable.h"

namespace wheelwish {

struct WishLists {
  std::vector<foundation::WishItemTable> common;
  std::vector<foundation::WishItemTable> rare;
};

class WishDraw {
 public:
  static constexpr int kRollMin = 1;
  static constexpr int kRollEnd = 101;  // the gold roll is 1 … 100

  enum class List { None, Common, Rare };

  // 1 or 2: the lists take turns every 14 days; days before the start
  // (a clock set back) count as day 0.
  static int WeekIndex(int days);
  // The items of the week not yet won, in table order, split by rareList.
  static WishLists CurrentLists(const foundation::Table<int, foundation::WishItemTable>& items, int weekIndex,
                                const std::map<int, bool>& won);
  // A roll b ≤ seniorwishcommon draws rare while any is left; a list found
  // empty gives way to the other.
  static List GoldList(int b, int seniorwishcommon, std::size_t common, std::size_t rare);
  // The chance of each item of a list for one gold wish.
  static double GoldChanceEach(List list, int seniorwishcommon, std::size_t common, std::size_t rare);
};

}  // namespace wheelwish
