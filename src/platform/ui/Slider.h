#pragma once
// A value 0..1 picked along the slider's area by a tap or a drag. The fill
// node's anchors span 0..value and the handle node's anchors sit at value,
// both along the slider's direction; value-changed listeners hear every change
// that does not come from SetValueWithoutNotify.
#include <functional>

#include "platform/input/ListenerList.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform::ui {

class Slider : public Component, public PointerDownHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  using ListenerId = ListenerList<float>::Id;

  bool interactable = true;
  bool IsInteractable() const;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

  // The node stretched from the start to the value, and the node placed at
  // the value; either may be null. Taps are measured in the handle's parent,
  // else the fill's parent, else the slider itself.
  void SetFill(Node* fill);
  void SetHandle(Node* handle);
  Node* fill() const { return fill_.get(); }
  Node* handle() const { return handle_.get(); }

  ListenerId AddValueChangedListener(std::function<void(float)> listener) { return onValueChanged_.Add(std::move(listener)); }
  void RemoveValueChangedListener(ListenerId id) { onValueChanged_.Remove(id); }

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vec2 screenPoint);
  bool vertical() const { return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  float value_ = 0;
  Direction direction_ = Direction::LeftToRight;
  NodeRef fill_, handle_;
  ListenerList<float> onValueChanged_;
};

}  // namespace platform::ui
