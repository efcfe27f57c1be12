#pragma once
// A named parameter of the "global" table; param1 is always text.
#include <string>

#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct GlobalJsonObject : JsonBase {
  std::string param1;

  static const RecordInfo& Info();
};

}  // namespace foundation
