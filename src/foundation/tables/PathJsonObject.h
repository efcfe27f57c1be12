#pragma once
// A dress or room category of "filepath" and "roomfilepath".
#include <string>

#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct PathJsonObject : JsonBase {
  std::string path;
  int DeleteID = 0;
  std::string picName;
  int lockTab = 0;

  static const RecordInfo& Info();
};

}  // namespace foundation
