#pragma once
// A dress item of the wish draw, "wish".
#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"
#include "foundation/tables/TableEnums.h"

namespace foundation {

struct WishItemTable : JsonBase {
  BigEquipType BigEquipTypeID{};
  int rareList = 0;
  int appearWeek = 0;

  static const RecordInfo& Info();
};

}  // namespace foundation
