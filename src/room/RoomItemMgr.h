#pragma once
// Which placed item is selected, and what a tap on a usable catalogue cell
// does: a background replaces the room's, a decoration, bubble or word is
// placed under the room screen's "Content".
#include "foundation/core/SingleTon.h"
#include "platform/scene/NodeRef.h"

namespace room {

class RoomGridItem;
class RoomMoveItem;

class RoomItemMgr : public foundation::SingleTon<RoomItemMgr> {
 public:
  // The selected item; null once it is gone.
  platform::ComponentRef<RoomMoveItem> CurrentMoveItem;

  void OnClickRoomItem(const RoomGridItem& item);
};

}  // namespace room
