#pragma once
// A suit of the wish draw, "wishrewards": its name text and its dress items.
#include <vector>

#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct WishSuitTable : JsonBase {
  // The suit's dress item ids.
  struct SuitItem {
    std::vector<int> suitId;

    static const RecordInfo& Info();
  };

  int name = 0;
  SuitItem group;

  static const RecordInfo& Info();
};

}  // namespace foundation
