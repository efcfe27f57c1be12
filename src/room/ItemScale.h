#pragma once
// The scale handle "Btn/rightdown" of a placed item: dragging it up shrinks
// the item and down grows it, within one step of baseScale +/- kRange
// (a doll's base is 0.8, anything else 1.0), mirrored or not.
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {
class Node;
}

namespace room {

class RoomMoveItem;

class ItemScale : public platform::Behaviour, public platform::DragHandler {
 public:
  static constexpr float kDollScale = 0.8f;
  static constexpr float kRange = 0.1f;
  static constexpr float kSpeed = 0.0007f;

  platform::Node* baseItem = nullptr;
  RoomMoveItem* moveItem = nullptr;
  float baseScale = 1;
  float scaleSpeed = kSpeed;

  void Awake() override;
  void OnDrag(platform::PointerEventData& data) override;
  // One step of vertical drag delta d, as OnDrag applies it.
  void Step(float d);
};

}  // namespace room
