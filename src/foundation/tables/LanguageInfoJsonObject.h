#pragma once
// A row of "default_language": the language table of one system language.
#include <string>

#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct LanguageInfoJsonObject : JsonBase {
  std::string jsonName;

  static const RecordInfo& Info();
};

}  // namespace foundation
