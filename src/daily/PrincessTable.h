#pragma once
// The princess table "infanta" as one quiz panel keeps it: each panel loads
// its own copy, so one panel going away never empties another's. A row
// whose `Princess` is not a plain file base name is skipped with a log: it
// names a file inside the princess folder and nothing else.
#include <string_view>

#include "foundation/tables/PrincessJsonObject.h"
#include "foundation/tables/Table.h"

namespace daily {

using PrincessTable = foundation::Table<int, foundation::PrincessJsonObject>;

// Letters, digits, '_' and '-' only (so no separator and no "..").
bool IsPlainBaseName(std::string_view name);
PrincessTable LoadPrincessTable();

}  // namespace daily
