#pragma once
// A ready-made doll of "infanta".
#include <string>

#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct PrincessJsonObject : JsonBase {
  int namelang = 0;
  std::string Princess;

  static const RecordInfo& Info();
};

}  // namespace foundation
