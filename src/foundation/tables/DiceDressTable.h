#pragma once
// A lucky-box weight of "proportion_dressup".
#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"
#include "foundation/tables/TableEnums.h"

namespace foundation {

struct DiceDressTable : JsonBase {
  BigEquipType BigEquipTypeID{};
  int prop_dressup = 0;

  static const RecordInfo& Info();
};

}  // namespace foundation
