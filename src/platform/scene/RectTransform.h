#pragma once
// Where a node sits inside its parent's rectangle: anchors, pivot, anchored
// position, size delta, scale and z rotation, as in the usual UI layout model.
// World values are computed lazily and cached until something changes.
#include "platform/core/Math.h"

namespace platform {

class Node;

class RectTransform {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec3 localScale() const { return localScale_; }
  float rotation() const { return rotation_; }  // degrees about z, counter-clockwise

  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetLocalScale(Vec3 v);
  void SetLocalScale(Vec2 v) { SetLocalScale(Vec3{v.x, v.y, localScale_.z}); }
  void SetRotation(float degrees);

  // The rectangle in the node's own space (the pivot is the origin).
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // Sets the size along an axis keeping the anchors (changes the size delta).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetSize(Vec2 size);

  // The pivot's position in the parent's space.
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 p);
  // The pivot's position in world space.
  Vec2 worldPosition() const;
  void SetWorldPosition(Vec2 p);

  const Affine& localToWorld() const;
  Affine worldToLocal() const { return localToWorld().Inverse(); }
  Vec2 WorldToLocal(Vec2 world) const { return worldToLocal().Apply(world); }
  Vec2 LocalToWorld(Vec2 local) const { return localToWorld().Apply(local); }
  // World corners in the order bottom-left, top-left, top-right, bottom-right.
  void WorldCorners(Vec2 out[4]) const;
  // Whether a world (screen) point falls inside the node's rectangle.
  bool ContainsWorldPoint(Vec2 world) const;

 private:
  friend class Node;
  explicit RectTransform(Node& owner) : owner_(owner) {}
  void Changed();
  Rect ParentRect() const;
  // Recomputes the cached rect, local position and world matrix (parents first).
  void Refresh() const;

  Node& owner_;
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{}, sizeDelta_{100, 100};
  Vec3 localScale_{1, 1, 1};
  float rotation_ = 0;
  mutable Rect rect_{};
  mutable Vec2 localPosition_{};
  mutable Affine world_{};
  mutable bool dirty_ = true;
};

}  // namespace platform
