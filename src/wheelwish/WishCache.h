#pragma once
// The wish screen's state for the run: the items won from wishes (filled
// from the stored list when the screen opens and extended at every draw,
// read by the detail cells) and this week's items still drawable, built
// when the screen opens and cleared when it closes.
#include <map>
#include <vector>

#include "foundation/core/RunCache.h"
#include "foundation/tables/WishItemTable.h"

namespace wheelwish {

struct WishCache : foundation::RunCache<WishCache> {
  std::map<int, bool> UnLockWishDict;
  std::vector<foundation::WishItemTable> CurrentWishItemList;
  std::vector<foundation::WishItemTable> CurrentRareWishItemList;
};

}  // namespace wheelwish
