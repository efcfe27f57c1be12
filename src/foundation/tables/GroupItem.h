#pragma once
// A list of dress item ids nested in suit and book records.
#include <vector>

#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct GroupItem {
  std::vector<int> suitId;

  static const RecordInfo& Info();
};

}  // namespace foundation
