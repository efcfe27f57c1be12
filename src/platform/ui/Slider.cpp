/*
 * Holds a value between 0 and 1 and shows it by moving the anchors of a fill and a handle node.
 * Pointer presses and drags are turned into a value by SetFromPointer, then go through Set like
 * calls from code. Set clamps, stores, updates the visuals and only then notifies, so listeners
 * find the nodes already placed.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"

namespace platform::ui {

bool Slider::IsInteractable() const { return interactable && GroupsInteractable(node()); }

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  value = Clamp01(value);
  // Compared after clamping: setting 1.5 on a slider already at 1 does nothing.
  if (value == value_) return;
  value_ = value;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFill(Node* fill) {
  fill_ = fill ? fill->ref() : NodeRef();
  UpdateVisuals();
}

void Slider::SetHandle(Node* handle) {
  handle_ = handle ? handle->ref() : NodeRef();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  int axis = vertical() ? 1 : 0;
  // Replaces only the sliding axis, so across it the anchors keep spanning 0..1. At value 0.3 the
  // fill covers 0..0.3, or 0.7..1 when reversed, with the handle at 0.7.
  auto along = [axis](Vec2 v, float a) {
    (axis ? v.y : v.x) = a;
    return v;
  };
  if (Node* fill = fill_.get()) {
    RectTransform& r = fill->rect();
    float from = reversed() ? 1 - value_ : 0;
    float to = reversed() ? 1 : value_;
    Vec2 min = along({0, 0}, from), max = along({1, 1}, to);
    if (r.anchorMin() != min || r.anchorMax() != max) r.SetAnchors(min, max);
  }
  if (Node* handle = handle_.get()) {
    RectTransform& r = handle->rect();
    float at = reversed() ? 1 - value_ : value_;
    Vec2 min = along({0, 0}, at), max = along({1, 1}, at);
    if (r.anchorMin() != min || r.anchorMax() != max) r.SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(Vec2 screenPoint) {
  Node* area = handle_ && handle_->parent() ? handle_->parent()
             : fill_ && fill_->parent()     ? fill_->parent()
                                            : &node();
  Rect r = area->rect().rect();
  Vec2 local = area->rect().WorldToLocal(screenPoint);
  float length = vertical() ? r.h : r.w;
  if (length <= 0) return;
  // Subtracting the rectangle's origin allows for a pivot that is not at the edge: width 200, r.x
  // -100 and local.x -50 give 0.25, or 0.75 when reversed.
  float t = Clamp01(vertical() ? (local.y - r.y) / length : (local.x - r.x) / length);
  SetValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  // Checked on each drag event, so a slider disabled during a drag stops following the pointer.
  if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace platform::ui
