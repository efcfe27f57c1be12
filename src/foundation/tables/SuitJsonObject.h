#pragma once
// A suit of "deploy_shopsuit"; the game reads only ID and group.
#include "foundation/tables/GroupItem.h"
#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct SuitJsonObject : JsonBase {
  int namelang = 0;
  bool isNew = false;
  GroupItem group;

  static const RecordInfo& Info();
};

}  // namespace foundation
