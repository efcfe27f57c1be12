#pragma once
// A scrolling view: the content node moves inside the viewport node when the
// pointer drags on the view or on anything inside it that does not take drags
// itself. The content is kept inside the viewport (it cannot be pulled past
// its ends); after a release it glides on and slows down by the deceleration
// rate. A press stops the glide.
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform::ui {

class ScrollRect : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // The part of the velocity kept after one second.
  float decelerationRate = 0.135f;

  void SetContent(Node* content);
  void SetViewport(Node* viewport);
  Node* content() const { return content_.get(); }
  // The viewport; the scroll view's own node when none is set.
  Node* viewport() const;

  // Pixels per second, in the content's parent's space.
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }

  // 0..1 per axis: x 0 = left end shown, y 0 = bottom end shown (1 = top).
  // Reads the content's current rectangle, so run the layout pass first after
  // filling the content.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  // Advances the glide by dt seconds and keeps the content inside the
  // viewport; Update calls it with the engine's unscaled frame time.
  void Step(float dt);
  void Update() override;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 private:
  struct Bounds {
    Vec2 min, max;
  };
  // The content's and the viewport's rectangles in the viewport's space.
  bool ComputeBounds(Bounds& content, Bounds& view) const;
  // How far the content must move (viewport space) to be back inside.
  Vec2 ClampOffset(const Bounds& content, const Bounds& view, Vec2 delta) const;
  // Moves the content by a viewport-space delta, limited to the scrolling axes.
  void MoveContent(Vec2 viewDelta);
  Vec2 ViewToContentParent(Vec2 viewVector) const;
  Vec2 ScreenToView(Vec2 screen) const;

  NodeRef content_, viewport_;
  Vec2 velocity_{};
  bool dragging_ = false;
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 previousPosition_{};
  bool hasPrevious_ = false;
};

}  // namespace platform::ui
