#pragma once
// A body or hair colour of "total_color".
#include <string>

#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct ColoObject : JsonBase {
  int type = 0;
  std::string colorLabel;

  static const RecordInfo& Info();
};

}  // namespace foundation
