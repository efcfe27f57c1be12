#pragma once
// What a pointer handler is told about the one pointer: where it is, where it
// was pressed, which nodes took the press and the drag. Points are screen
// pixels, origin bottom-left, y up.
#include "platform/core/Math.h"
#include "platform/scene/NodeRef.h"

namespace platform {

struct PointerEventData {
  Vec2 position;
  // Movement since the previous pointer event.
  Vec2 delta;
  Vec2 pressPosition;
  // The node under the pointer (at the press, then at the release).
  NodeRef hit;
  // The node that received the pointer down (or, without one, the click handler).
  NodeRef pressed;
  // The node that receives the drag events of this press.
  NodeRef dragged;
  bool dragging = false;
  // Set by a handler to keep the other handlers of the same node from seeing the event.
  bool used = false;
  void Use() { used = true; }
};

}  // namespace platform
