/*
 * Turns anchors, pivot, offset, size delta, scale and rotation into a cached rectangle and world
 * matrix. Setters store an input and tell the owner node that it is dirty; getters go through
 * Refresh, which recomputes only when dirty and asks the parent for its matrix, so stale ancestors
 * are refreshed first. Setting a size or a position works backwards to the size delta or the
 * anchored position.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {

void RectTransform::Changed() { owner_.MarkDirty(); }

void RectTransform::SetAnchorMin(Vec2 v) { anchorMin_ = v; Changed(); }
void RectTransform::SetAnchorMax(Vec2 v) { anchorMax_ = v; Changed(); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; Changed(); }
void RectTransform::SetPivot(Vec2 v) { pivot_ = v; Changed(); }
void RectTransform::SetAnchoredPosition(Vec2 v) {
  // An equal value returns early and leaves the cached results valid.
  if (anchoredPosition_ == v) return;
  anchoredPosition_ = v;
  Changed();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  if (sizeDelta_ == v) return;
  sizeDelta_ = v;
  Changed();
}
void RectTransform::SetLocalScale(Vec3 v) {
  if (localScale_ == v) return;
  localScale_ = v;
  Changed();
}
void RectTransform::SetRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  Changed();
}

Rect RectTransform::ParentRect() const {
  if (owner_.parent()) return owner_.parent()->rect().rect();
  Vec2 screen = owner_.scene().screenSize();
  return {0, 0, screen.x, screen.y};
}

void RectTransform::Refresh() const {
  if (!dirty_) return;
  Rect pr = ParentRect();
  // For a parent from 0 to 200 with anchors 0.25 and 0.75, the anchor points are 50 and 150. A
  // size delta of 20 makes the width 120, and a pivot of 0.5 puts the left edge at -60 and the
  // local position at 100 plus the anchored position.
  Vec2 amin = pr.min() + pr.size() * anchorMin_;
  Vec2 amax = pr.min() + pr.size() * anchorMax_;
  Vec2 size = (amax - amin) + sizeDelta_;
  rect_ = {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  localPosition_ = amin + (amax - amin) * pivot_ + anchoredPosition_;
  Affine local = Affine::TRS(localPosition_, rotation_, {localScale_.x, localScale_.y});
  world_ = owner_.parent() ? owner_.parent()->rect().localToWorld() * local : local;
  dirty_ = false;
}

Rect RectTransform::rect() const {
  Refresh();
  return rect_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect pr = ParentRect();
  Vec2 sd = sizeDelta_;
  // Inverts the size sum in Refresh: a width of 120 over anchors spanning half of a 200 wide
  // parent needs a size delta of 20.
  if (axis == Axis::Horizontal)
    sd.x = size - pr.w * (anchorMax_.x - anchorMin_.x);
  else
    sd.y = size - pr.h * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(sd);
}

void RectTransform::SetSize(Vec2 size) {
  Rect pr = ParentRect();
  SetSizeDelta({size.x - pr.w * (anchorMax_.x - anchorMin_.x), size.y - pr.h * (anchorMax_.y - anchorMin_.y)});
}

Vec2 RectTransform::localPosition() const {
  Refresh();
  return localPosition_;
}

void RectTransform::SetLocalPosition(Vec2 p) {
  Vec2 current = localPosition();
  // Shifting by the difference keeps the anchor and pivot share out of the sum: going from 110 to
  // 130 turns an anchored 10 into 30.
  SetAnchoredPosition(anchoredPosition_ + (p - current));
}

const Affine& RectTransform::localToWorld() const {
  Refresh();
  return world_;
}

Vec2 RectTransform::worldPosition() const {
  const Affine& m = localToWorld();
  // The pivot is the local origin, so the matrix's translation is its world position.
  return {m.tx, m.ty};
}

void RectTransform::SetWorldPosition(Vec2 p) {
  Vec2 local = owner_.parent() ? owner_.parent()->rect().WorldToLocal(p) : p;
  SetLocalPosition(local);
}

void RectTransform::WorldCorners(Vec2 out[4]) const {
  Rect r = rect();
  const Affine& m = localToWorld();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.h});
  out[2] = m.Apply({r.x + r.w, r.y + r.h});
  out[3] = m.Apply({r.x + r.w, r.y});
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  const Affine& m = localToWorld();
  if (m.a * m.d - m.b * m.c == 0) return false;  // scaled to nothing: covers no point
  return rect().Contains(WorldToLocal(world));
}

}  // namespace platform
