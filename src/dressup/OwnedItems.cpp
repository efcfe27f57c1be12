/*
 * Gathers the dress items the player has gained from stored progress and the tables, then answers
 * lookups against them. CollectOwnedItems fills the ordered lists first and derives the lookup set
 * from them last, so Has needs a collected value to know the won items.
 */
#include "dressup/OwnedItems.h"

#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"

namespace dressup {

namespace {

void AddBook(const foundation::CommonData& common, int bookID, std::vector<int>& out) {
  if (const auto* book = common.BookTable.Find(bookID)) out.insert(out.end(), book->group.suitId.begin(), book->group.suitId.end());
}

}  // namespace

// An item without isShowStore counts without being in the set, while an id missing from the dress
// table is refused even if it was revealed.
bool OwnedItems::Has(int itemId) const {
  const auto* record = foundation::CommonData::Instance().DressTableData.Find(itemId);
  return record && (!record->isShowStore || revealedSet_.contains(itemId));
}

OwnedItems CollectOwnedItems() {
  auto& common = foundation::CommonData::Instance();
  auto& game = foundation::PlayerProgress::Instance().GameData();
  OwnedItems owned;
  auto add = [&owned](const std::vector<int>& ids) { owned.revealed.insert(owned.revealed.end(), ids.begin(), ids.end()); };
  add(game.GetSigninItem());
  add(game.GetTaskItem());
  add(game.GetWishItem());
  for (const auto& [id, suit] : common.SuitTable) {
    const auto* book = common.BookTable.Find(id);
    if (!book || (book->isSuit != foundation::SuitType::Suit && book->isSuit != foundation::SuitType::Dress)) continue;
    // The entries are book ids, not item ids; AddBook turns each into its items and skips unknown
    // ones.
    for (int entry : suit.group.suitId) AddBook(common, entry, owned.pooled);
  }
  add(owned.pooled);
  for (int entry : game.GetADSDressSuit()) AddBook(common, entry, owned.revealed);
  add(foundation::PrefsData::Instance().GetIntList("DiceRandomDress"));
  owned.revealedSet_.insert(owned.revealed.begin(), owned.revealed.end());
  return owned;
}

}  // namespace dressup
