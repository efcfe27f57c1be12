/*
 * Declares a table record whose own fields start at zero or empty, the values kept when JSON omits
 * them.
 */
#pragma once
// A prize-wheel segment of "draw".
#include <string>

#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"
#include "foundation/tables/TableEnums.h"

namespace foundation {

struct TurnTable : JsonBase {
  TurnType type{};
  int param = 0;
  int weight = 0;
  std::string pic;
  int desc = 0;

  static const RecordInfo& Info();
};

}  // namespace foundation
