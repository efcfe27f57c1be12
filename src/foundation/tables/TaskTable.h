#pragma once
// A daily task of "tasklist".
#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct TaskTable : JsonBase {
  int taskLangid = 0;
  int buttonLangid = 0;

  static const RecordInfo& Info();
};

}  // namespace foundation
