#pragma once
// The decorated room: its background and the placed items, bottom first.
#include <vector>

#include "foundation/save/LocalData.h"
#include "foundation/save/LocalRoomDataItem.h"

namespace foundation {

struct LocalRoomData : LocalData {
  int BGID = 0;
  std::vector<LocalRoomDataItem> localRoomDataItems;

  bool operator==(const LocalRoomData&) const = default;
};

}  // namespace foundation
