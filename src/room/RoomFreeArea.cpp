/*
 * Computes the world-space rectangle left free by the room's controls and fits a new doll into it.
 * Get starts from the whole panel and moves each edge inward past the controls that are showing.
 * FitNewDoll uses that rectangle first to choose a scale and then to place the doll, in that order
 * because her offset and half size depend on the scale.
 */
#include "room/RoomFreeArea.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "room/RoomMoveItem.h"
#include "room/RoomRole.h"

namespace room {

namespace {

// Takes the extremes of all four corners, so a rotated or mirrored node still gets an upright box
// with non-negative size.
platform::Rect WorldRect(const platform::Node& node) {
  platform::Vec2 q[4];
  node.rect().WorldCorners(q);
  platform::Vec2 lo = q[0], hi = q[0];
  for (platform::Vec2 p : q) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A hidden control yields null and so takes no space from the free area.
const platform::Node* Shown(const platform::Node& root, const char* path) {
  const platform::Node* node = root.Find(path);
  return node && node->activeInHierarchy() ? node : nullptr;
}

}  // namespace

platform::Rect RoomFreeArea::Get(bool collapsed) const {
  platform::Rect screen = WorldRect(root_);
  // Converts layout units to world units; abs keeps it positive under a flip.
  float unit = std::abs(root_.rect().localToWorld().d);
  float left = screen.x, right = screen.x + screen.w, bottom = screen.y;
  float top = screen.y + screen.h - kBannerHeight * unit;
  if (collapsed) {
    if (const platform::Node* flex = Shown(root_, "Flex")) bottom = std::max(bottom, WorldRect(*flex).max().y);
  } else {
    if (const platform::Node* column = Shown(root_, "UI/SortButton"))
      for (std::size_t i = 0; i < column->childCount(); ++i)
        if (column->child(i)->activeInHierarchy()) left = std::max(left, WorldRect(*column->child(i)).max().x);
    if (const platform::Node* column = Shown(root_, "UI/RightSortButton"))
      for (std::size_t i = 0; i < column->childCount(); ++i)
        if (column->child(i)->activeInHierarchy()) right = std::min(right, WorldRect(*column->child(i)).x);
    if (const platform::Node* catalogue = Shown(root_, "UI/Scroll")) bottom = std::max(bottom, WorldRect(*catalogue).max().y);
    if (const platform::Node* photo = Shown(root_, "UI/Screen")) top = std::min(top, WorldRect(*photo).y);
  }
  return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
}

void RoomFreeArea::FitNewDoll(RoomMoveItem& doll, float largest, bool collapsed) const {
  platform::Node& node = doll.node();
  const platform::Node* hit = node.Find(RoomRole::kHitNode);
  if (!hit || !node.parent()) return;
  platform::Rect area = Get(collapsed);
  platform::Vec2 size = hit->rect().size();
  float unit = std::abs(node.parent()->rect().localToWorld().d);
  // These sizes are divisors or limits below, so a zero would give an infinite or empty scale.
  if (size.x <= 0 || size.y <= 0 || unit <= 0 || area.w <= 0 || area.h <= 0) return;
  // With unit 1, a hit box 800 tall in an area 600 high gives 0.92 * 600 / 800 = 0.69, which wins
  // over a largest of 0.8 if the width allows it.
  float scale = std::min({largest, kDollFill * area.h / (size.y * unit), kDollFill * area.w / (size.x * unit)});
  node.rect().SetLocalScale(platform::Vec3{scale, scale, 0});

  // Her drawn centre goes to the free area's centre, moved by her stagger.
  platform::Vec2 stagger = node.rect().anchoredPosition() * unit;
  platform::Vec2 centre = hit->rect().localPosition() * (scale * unit);
  platform::Vec2 half = size * (scale * unit * 0.5f);
  platform::Vec2 want = area.center() + stagger;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  want = {std::clamp(want.x, area.x + half.x, std::max(area.x + half.x, area.x + area.w - half.x)),
          std::clamp(want.y, area.y + half.y, std::max(area.y + half.y, area.y + area.h - half.y))};
  // The node is positioned by its own origin, so the hit box's offset from it is taken off.
  node.rect().SetWorldPosition(want - centre);
}

}  // namespace room
