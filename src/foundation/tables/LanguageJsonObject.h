#pragma once
// One player-visible text of a language table.
#include <string>

#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct LanguageJsonObject : JsonBase {
  std::string text;

  static const RecordInfo& Info();
};

}  // namespace foundation
