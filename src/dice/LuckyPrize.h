#pragma once
// What the lucky box says about the item it gave: "New for your wardrobe:
// {0}!" with the item's kind (hair, wings, ...), in the player's language.
#include <string>

#include "foundation/tables/TableEnums.h"

namespace dice {

inline constexpr int kWonTextId = 10957;

// The language id of the kind of item of a dress category.
int CategoryTextId(foundation::BigEquipType category);
// The announcement for an item of that category.
std::string WonText(foundation::BigEquipType category);

}  // namespace dice
