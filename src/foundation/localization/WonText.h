#pragma once
// What a reward window says about the item it gives, in the player's
// language: "New for your wardrobe: {0}!" with the item's name (its kind,
// hair, wings, ..., when the item has none) for a dress item, "New for your room!" for a room item, and
// "{0} joins your dolls!" for a kept princess.
#include <string>
#include <string_view>

#include "foundation/tables/TableEnums.h"

namespace foundation {

inline constexpr int kWonDressTextId = 10957;
inline constexpr int kWonRoomTextId = 11170;
inline constexpr int kWonDollTextId = 11171;

// The language id of the kind of item of a dress category.
int CategoryTextId(BigEquipType category);
// The announcement for dress item `itemId` of that category.
std::string WonDressText(int itemId, BigEquipType category);
std::string WonRoomText();
std::string WonDollText(std::string_view name);

}  // namespace foundation
