#pragma once
// What goes on each sheet, worked out from the tables alone.
#include <cstdint>
#include <string>
#include <vector>

#include "contactsheet/Catalog.h"
#include "contactsheet/Sheets.h"

namespace contactsheet {

class Pictures;

// Every dress item with a picture (the categories' "remove" items have
// none), one group per category in category order.
std::vector<Group> DressGroups(const Catalog& catalog);
// Every room item, one group per room category.
std::vector<Group> RoomGroups(const Catalog& catalog);
// Dolls dressed at random from the random-outfit pool: one body, then per
// category one item or none, one item per slot, drawn in layer order.
// With everyItem, items outside the pool are picked too (to see them worn).
std::vector<Doll> RandomDolls(const Catalog& catalog, int count, std::uint32_t seed, bool everyItem);

// Dress pictures whose original size is not the doll canvas (that of the
// first dress picture, a body), which would not stack aligned; one line each.
std::vector<std::string> OffCanvas(const Catalog& catalog, Pictures& pictures);

}  // namespace contactsheet
