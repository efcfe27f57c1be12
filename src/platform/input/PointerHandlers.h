#pragma once
// Interfaces a component implements to receive pointer events. Each event
// goes to the nearest node, from the hit node upwards, that has an enabled
// component implementing that event's interface; every such component of that
// node gets it. Kept together: each is one function.
#include "platform/input/PointerEventData.h"

namespace platform {

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

// Sent to the node that received the pointer down, wherever the pointer is released.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A press and release on the same click handler without a drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

// A node handles drags when one of its components implements this.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
  // At the press, on the node that would receive the drag (a scroll view stops here).
  virtual void OnInitializePotentialDrag(PointerEventData& data) {}
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace platform
