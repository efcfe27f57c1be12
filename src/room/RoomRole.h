#pragma once
// The placed doll's drawing behaviour, on the root of a "RoomRole" clone
// (which also carries its RoomMoveItem).
#include "room/RoomGridRole.h"

namespace room {

class RoomRole : public RoomGridRole {};

}  // namespace room
