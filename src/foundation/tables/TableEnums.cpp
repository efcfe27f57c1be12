/*
 * Turns award types into fixed text; changing a string would stop keys already stored from
 * matching.
 */
#include "foundation/tables/TableEnums.h"

namespace foundation {

std::string_view Name(DiceAwardType type) {
  switch (type) {
    case DiceAwardType::None: return "None";
    case DiceAwardType::Gold: return "Gold";
    case DiceAwardType::DressItem: return "DressItem";
    case DiceAwardType::TurnTime: return "TurnTime";
    case DiceAwardType::WishTime: return "WishTime";
    case DiceAwardType::DressSuit: return "DressSuit";
    case DiceAwardType::Appoint: return "Appoint";
    case DiceAwardType::GoldMore: return "GoldMore";
  }
  // Reached for a value without an enumerator, such as 7.
  return {};
}

}  // namespace foundation
