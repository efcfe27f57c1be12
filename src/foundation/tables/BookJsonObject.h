#pragma once
// An entry of the suit book "deploy_book".
#include "foundation/tables/GroupItem.h"
#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"
#include "foundation/tables/TableEnums.h"

namespace foundation {

struct BookJsonObject : JsonBase {
  SuitType isSuit{};
  GroupItem group;
  int AdvUnlockNum = 0;
  int istype = 0;

  static const RecordInfo& Info();
};

}  // namespace foundation
