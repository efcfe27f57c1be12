#pragma once
// An entry of the suit book "deploy_book".
#include <string>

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
  // RRGGBB a dress suit gives the doll's hair, as on its cover; empty keeps her own.
  std::string hairColor;

  static const RecordInfo& Info();
};

}  // namespace foundation
