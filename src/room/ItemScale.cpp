#include "room/ItemScale.h"

#include "platform/scene/Node.h"
#include "room/RoomMoveItem.h"

namespace room {

void ItemScale::Awake() {
  platform::Node* btn = node().parent();
  baseItem = btn ? btn->parent() : nullptr;
  moveItem = baseItem ? baseItem->Get<RoomMoveItem>() : nullptr;
  // A placed doll is recognised by the name its template's clones get.
  baseScale = baseItem && baseItem->name() == "RoomRole(Clone)" ? kDollScale : 1.0f;
}

void ItemScale::OnDrag(platform::PointerEventData& data) { Step(data.delta.y); }

void ItemScale::Step(float d) {
  if (!baseItem || !moveItem) return;
  platform::Vec3 s = baseItem->rect().localScale();
  float b = baseScale;
  // The bounds are checked before the step, so the size may end one step
  // past them; that keeps a fast drag from sticking short of the limit.
  if (!moveItem->isTurn) {
    if (d > 0 && s.x < b - kRange) return;
    if (d < 0 && s.x > b + kRange) return;
    baseItem->rect().SetLocalScale(platform::Vec3{s.x - d * scaleSpeed, s.y - d * scaleSpeed, s.z});
  } else {
    if (d > 0 && s.x > kRange - b) return;
    if (d < 0 && s.x < -kRange - b) return;
    baseItem->rect().SetLocalScale(platform::Vec3{s.x + d * scaleSpeed, s.y - d * scaleSpeed, s.z});
  }
}

}  // namespace room
