/*
 * Reads the gift box's suit ids from the global table and filters them by the shared ownership
 * rule, asked afresh on each call.
 */
#include "foundation/rewards/GiftBoxSuits.h"

#include "foundation/rewards/BookSuits.h"
#include "foundation/tables/GlobalParams.h"

namespace foundation {

namespace {
constexpr const char* kKey = "skyfallgiftbox";
}

std::vector<int> GiftBoxSuits() { return GlobalIdList(kKey); }

std::vector<int> MissingGiftBoxSuits() {
  std::vector<int> missing;
  for (int id : GiftBoxSuits())
    if (!IsBookSuitOwned(id)) missing.push_back(id);
  return missing;
}

}  // namespace foundation
