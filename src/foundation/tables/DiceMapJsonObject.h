/*
 * Holds one tile as plain values whose defaults remain when the table line omits a member.
 */
#pragma once
// A tile of the dice board, "sieve_map".
#include <string>
#include <vector>

#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"
#include "foundation/tables/TableEnums.h"

namespace foundation {

struct DiceMapJsonObject : JsonBase {
  // Any int from the table is stored, even one without an enumerator.
  GridInstanceType gridType{};
  DiceAwardType awardType{};
  std::string name;
  int maxValue = 0;
  int Value = 0;
  bool ceiling = false;
  bool adlanguage = false;
  std::vector<int> language;
  std::vector<int> group;

  static const RecordInfo& Info();
};

}  // namespace foundation
