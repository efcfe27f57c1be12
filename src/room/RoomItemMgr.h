#pragma once
// Which placed item is selected, and what a tap on a usable catalogue cell
// does: a background replaces the room's, a decoration, bubble or word is
// placed under the room screen's "Content".
#include <functional>

#include "foundation/core/SingleTon.h"
#include "platform/core/Math.h"
#include "platform/scene/NodeRef.h"

namespace room {

class RoomGridItem;
class RoomMoveItem;

class RoomItemMgr : public foundation::SingleTon<RoomItemMgr> {
 public:
  // The selected item; null once it is gone.
  platform::ComponentRef<RoomMoveItem> CurrentMoveItem;
  // The part of the screen, in world space, where the selected item's
  // handles must stay; set by the open room screen.
  std::function<platform::Rect()> freeArea;

  void OnClickRoomItem(const RoomGridItem& item);
};

}  // namespace room
