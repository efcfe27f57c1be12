/*
 * Moves a content node within a viewport by dragging, gliding or setting a normalized position.
 * Measuring is done in the viewport's space by ComputeBounds, while positions and velocity are
 * kept in the content's parent's space; MoveContent and OnDrag convert between them. While
 * dragging_ is set, OnDrag moves the content and Step only measures its speed; after release Step
 * moves it with that speed and pulls it back inside. OnBeginDrag has to come before OnDrag, since
 * it records both starting points.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"

namespace platform::ui {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void ScrollRect::SetContent(Node* content) {
  content_ = content ? content->ref() : NodeRef();
  // The stored position belongs to the old content; measuring the new one against it would give a
  // false velocity.
  hasPrevious_ = false;
}

void ScrollRect::SetViewport(Node* viewport) { viewport_ = viewport ? viewport->ref() : NodeRef(); }

Node* ScrollRect::viewport() const { return viewport_ ? viewport_.get() : &node(); }

Vec2 ScrollRect::ScreenToView(Vec2 screen) const { return viewport()->rect().WorldToLocal(screen); }

// Converts a direction and distance, not a point, so translation is left out. The content must be
// set; without a parent the world vector is used as it is.
Vec2 ScrollRect::ViewToContentParent(Vec2 viewVector) const {
  Vec2 world = viewport()->rect().localToWorld().ApplyVector(viewVector);
  Node* parent = content_->parent();
  return parent ? parent->rect().worldToLocal().ApplyVector(world) : world;
}

bool ScrollRect::ComputeBounds(Bounds& content, Bounds& view) const {
  Node* c = content_.get();
  if (!c) return false;
  const RectTransform& vr = viewport()->rect();
  Vec2 corners[4];
  c->rect().WorldCorners(corners);
  Affine toView = vr.worldToLocal();
  // Boxes all four corners, so rotated or scaled content is measured by its extent along the
  // viewport's axes.
  content.min = content.max = toView.Apply(corners[0]);
  for (int i = 1; i < 4; ++i) {
    Vec2 p = toView.Apply(corners[i]);
    content.min = {std::min(content.min.x, p.x), std::min(content.min.y, p.y)};
    content.max = {std::max(content.max.x, p.x), std::max(content.max.y, p.y)};
  }
  Rect r = vr.rect();
  view = {r.min(), r.max()};
  return true;
}

Vec2 ScrollRect::ClampOffset(const Bounds& content, const Bounds& view, Vec2 delta) const {
  Vec2 offset{};
  Vec2 pivot = content_->rect().pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float min = At(content.min, axis), max = At(content.max, axis);
    float viewMin = At(view.min, axis), viewMax = At(view.max, axis);
    // Content shorter than the view rests at its pivot's end.
    float excess = (viewMax - viewMin) - (max - min);
    // Short content is treated as a box as long as the view, reaching out from the pivot's end.
    // With view 0..100, content 0..40 and pivot 1, the box is -60..40, so the offset becomes 60
    // and the content rests at 60..100.
    if (excess > 0) {
      float centre = (min + max) * 0.5f - excess * (At(pivot, axis) - 0.5f);
      min = centre - (viewMax - viewMin) * 0.5f;
      max = centre + (viewMax - viewMin) * 0.5f;
    }
    min += At(delta, axis);
    max += At(delta, axis);
    // A negative minOffset is a gap at the low end, a positive maxOffset one at the high end: view
    // 0..100 with content 30..330 gives -30. The box is at least as long as the view, so both gaps
    // cannot occur together. The small tolerance ignores rounding errors.
    float minOffset = viewMin - min, maxOffset = viewMax - max;
    if (minOffset < -0.001f)
      At(offset, axis) = minOffset;
    else if (maxOffset > 0.001f)
      At(offset, axis) = maxOffset;
  }
  return offset;
}

void ScrollRect::MoveContent(Vec2 viewDelta) {
  if (!horizontal) viewDelta.x = 0;
  if (!vertical) viewDelta.y = 0;
  if (viewDelta == Vec2{}) return;
  RectTransform& r = content_->rect();
  r.SetAnchoredPosition(r.anchoredPosition() + ViewToContentParent(viewDelta));
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds content, view;
  if (!ComputeBounds(content, view)) return {};
  Vec2 result;
  for (int axis = 0; axis < 2; ++axis) {
    float contentSize = At(content.max, axis) - At(content.min, axis);
    float viewSize = At(view.max, axis) - At(view.min, axis);
    float hidden = contentSize - viewSize;
    // Nothing is hidden, so there is no range to divide by; the answer is just one end or the
    // other. Otherwise content -200..100 in view 0..100 hides 200 and gives 200 / 200 = 1, the
    // top.
    if (hidden <= 0)
      At(result, axis) = At(view.min, axis) > At(content.min, axis) ? 1.f : 0.f;
    else
      At(result, axis) = (At(view.min, axis) - At(content.min, axis)) / hidden;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  Bounds content, view;
  if (!ComputeBounds(content, view)) return;
  Vec2 delta;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = (At(content.max, axis) - At(content.min, axis)) - (At(view.max, axis) - At(view.min, axis));
    if (hidden <= 0) continue;
    // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below
    // the view's. An axis with nothing hidden is skipped.
    float wantedMin = At(view.min, axis) - Clamp01(At(position, axis)) * hidden;
    At(delta, axis) = wantedMin - At(content.min, axis);
  }
  MoveContent(delta);
}

// The other axis is read back and passed in again so that it keeps its place.
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::Update() {
  if (Engine* engine = node().scene().engine()) Step(engine->clock().unscaledDeltaTime());
}

void ScrollRect::Step(float dt) {
  Node* c = content_.get();
  // A positive dt is needed below, where the distance moved is divided by it.
  if (!c || dt <= 0) return;
  RectTransform& r = c->rect();
  if (!dragging_) {
    if (inertia && velocity_ != Vec2{}) {
      // Raising the rate to dt makes the slowdown independent of frame length: two steps of 0.5 s
      // keep as much as one of 1 s.
      float keep = std::pow(decelerationRate, dt);
      for (int axis = 0; axis < 2; ++axis) {
        At(velocity_, axis) *= keep;
        // Decay alone only approaches zero, so slow movement is cut off here.
        if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
      }
      r.SetAnchoredPosition(r.anchoredPosition() + velocity_ * dt);
    } else if (!inertia) {
      velocity_ = {};
    }
    // Also pulls the content back when it shrank or the view grew.
    Bounds content, view;
    if (ComputeBounds(content, view)) {
      Vec2 offset = ClampOffset(content, view, {});
      MoveContent(offset);
      // Content stopped at an end loses its speed on that axis, or it would push against the end
      // in later steps.
      if (offset.x != 0) velocity_.x = 0;
      if (offset.y != 0) velocity_.y = 0;
    }
  } else if (inertia && hasPrevious_) {
    Vec2 measured = (r.anchoredPosition() - previousPosition_) / dt;
    // Blends in part of the latest speed to even out jumps between frames: 20% at dt 0.02. The cap
    // at 1 prevents overshoot when dt is above 0.1.
    velocity_ = Lerp(velocity_, measured, std::min(1.f, dt * 10));
  }
  if (!horizontal) velocity_.x = 0;
  if (!vertical) velocity_.y = 0;
  previousPosition_ = r.anchoredPosition();
  hasPrevious_ = true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!content_ || !isActiveAndEnabled()) return;
  dragging_ = true;
  velocity_ = {};
  pointerStart_ = ScreenToView(data.position);
  contentStart_ = content_->rect().anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !content_) return;
  Vec2 moved = ScreenToView(data.position) - pointerStart_;
  if (!horizontal) moved.x = 0;
  if (!vertical) moved.y = 0;
  RectTransform& r = content_->rect();
  // Set from the drag's start instead of adding up moves, so errors do not accumulate. A pointer
  // that went past an end must come back as far before the content follows.
  r.SetAnchoredPosition(contentStart_ + ViewToContentParent(moved));
  Bounds content, view;
  if (ComputeBounds(content, view)) MoveContent(ClampOffset(content, view, {}));
}

// velocity_ is kept, and the next Step starts the glide from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace platform::ui
