#pragma once
// One item placed in the room: a doll, decoration, speech bubble or word,
// with its position, scale and mirroring. For a doll SaveNameID is the doll's
// save number.
#include <string>

#include "foundation/save/LocalData.h"
#include "foundation/save/RoomMoveType.h"

namespace foundation {

struct LocalRoomDataItem : LocalData {
  float posX = 0;
  float posY = 0;
  RoomMoveType type{};
  int ID = 0;
  std::string Text;  // a speech bubble's or word's text
  float scale = 0;
  bool isTurn = false;  // mirrored

  bool operator==(const LocalRoomDataItem&) const = default;
};

}  // namespace foundation
