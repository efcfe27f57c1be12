#pragma once
// Turns the one pointer's presses and moves into pointer events on the scene:
// raycasts at the press, then delivers down, up, click and the drag events to
// the nearest handling node from the hit upwards (see PointerHandlers.h).
// Events are delivered at once, as the pointer calls arrive.
#include "platform/input/PointerEventData.h"

namespace platform {

class Node;
class Scene;

class EventSystem {
 public:
  explicit EventSystem(Scene& scene) : scene_(scene) {}
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  Scene& scene() const { return scene_; }

  // Screen pixels, y up. A press while the pointer is already down is ignored.
  void PointerDown(Vec2 screenPoint);
  void PointerMove(Vec2 screenPoint);
  void PointerUp(Vec2 screenPoint);
  // Ends a press without a click (the window lost the pointer); a drag gets its end.
  void CancelPointer();

  bool pointerDown() const { return down_; }
  Vec2 pointerPosition() const { return data_.position; }
  // The press in progress (or the last one).
  const PointerEventData& pointer() const { return data_; }

  // How far the pointer moves before a press becomes a drag, in screen pixels.
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // The node of the top-most raycast target at the point, or null.
  Node* NodeUnderPoint(Vec2 screenPoint) const;

 private:
  void Release(Vec2 screenPoint, bool allowClick);

  Scene& scene_;
  PointerEventData data_;
  NodeRef clickTarget_;
  bool down_ = false;
  float dragThreshold_ = 10;
};

}  // namespace platform
