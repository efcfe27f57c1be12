#pragma once
// Builds the tile class a map record's gridType names.
#include <memory>

#include "foundation/tables/TableEnums.h"

namespace platform {
class Node;
}

namespace dice {

class DiceGridBase;

// Null (logged) for a type outside 0 … 8.
std::unique_ptr<DiceGridBase> CreateGrid(foundation::GridInstanceType type, platform::Node& slot, int id);

}  // namespace dice
