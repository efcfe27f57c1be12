#pragma once
// A reward item of "signin" (also used by the task boxes).
#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct SigninTable : JsonBase {
  int BigEquipTypeID = 0;

  static const RecordInfo& Info();
};

}  // namespace foundation
