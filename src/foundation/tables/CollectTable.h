#pragma once
// A word-collection task of "task".
#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct CollectTable : JsonBase {
  int type = 0;
  int task = 0;
  int nameId = 0;
  int param = 0;

  static const RecordInfo& Info();
};

}  // namespace foundation
