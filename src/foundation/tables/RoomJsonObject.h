#pragma once
// A room catalogue item of "deploy_room".
#include "foundation/save/RoomMoveType.h"
#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"

namespace foundation {

struct RoomJsonObject : JsonBase {
  RoomMoveType categoryId{};
  bool isShow = false;
  bool isNew = false;
  bool isUnlock = false;

  static const RecordInfo& Info();
};

}  // namespace foundation
