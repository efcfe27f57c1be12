#pragma once
// The one rule for which dress items the player has: every item the wardrobe
// shows from the start, plus the hidden ones (isShowStore) won through the
// sign-in, the tasks, the wishes, the dice board's lucky box, a starter suit
// or a suit unlocked in the book. The wardrobe reveals what it lists and the
// book counts a suit's pieces with it, so the two never disagree.
#include <set>
#include <vector>

namespace dressup {

struct OwnedItems {
  // Ids to reveal in the wardrobe, in the order they were found (may repeat).
  std::vector<int> revealed;
  // Items of the starter suits, which also join the random-outfit pool (an
  // item listed by two suits joins twice).
  std::vector<int> pooled;

  // The item exists and the wardrobe shows it.
  bool Has(int itemId) const;

 private:
  friend OwnedItems CollectOwnedItems();
  std::set<int> revealedSet_;
};

// Reads the tables and the stored progress as they are now.
OwnedItems CollectOwnedItems();

}  // namespace dressup
