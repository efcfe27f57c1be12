/*
 * Picks the concrete tile class for a grid type and builds it in the given slot. The caller owns
 * the result and has to be ready for null.
 */
#include "dice/DiceGridFactory.h"

#include "dice/DiceGridAppoint.h"
#include "dice/DiceGridDress.h"
#include "dice/DiceGridGame.h"
#include "dice/DiceGridGold.h"
#include "dice/DiceGridGoldMore.h"
#include "dice/DiceGridStart.h"
#include "dice/DiceGridSuit.h"
#include "dice/DiceGridTurn.h"
#include "dice/DiceGridWish.h"
#include "platform/core/Log.h"

namespace dice {

// The type comes from the caller and is not compared with the record of id. A DiceDataError raised
// by a tile's constructor for an id without a record passes through to the caller.
std::unique_ptr<DiceGridBase> CreateGrid(foundation::GridInstanceType type, platform::Node& slot, int id) {
  using T = foundation::GridInstanceType;
  switch (type) {
    case T::Start: return std::make_unique<DiceGridStart>(slot, id);
    case T::Gold: return std::make_unique<DiceGridGold>(slot, id);
    case T::DressItem: return std::make_unique<DiceGridDress>(slot, id);
    case T::TurnTime: return std::make_unique<DiceGridTurn>(slot, id);
    case T::WishTime: return std::make_unique<DiceGridWish>(slot, id);
    case T::DressSuit: return std::make_unique<DiceGridSuit>(slot, id);
    case T::Appoint: return std::make_unique<DiceGridAppoint>(slot, id);
    case T::Game: return std::make_unique<DiceGridGame>(slot, id);
    case T::GoldMore: return std::make_unique<DiceGridGoldMore>(slot, id);
  }
  // Reached when the value matches no case, which can happen when a number from table data is cast
  // to the enum. The slot is then left untouched.
  platform::Log::Error("sieve_map tile " + std::to_string(id) + ": unknown gridType " +
                       std::to_string(static_cast<int>(type)));
  return nullptr;
}

}  // namespace dice
