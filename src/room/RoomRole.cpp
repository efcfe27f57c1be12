/*
 * Draws a placed doll and gives her one tap area fitted to her visible pixels. The base class
 * builds the layers, the union of their drawn rectangles is then measured in the doll's own space,
 * and a child node is sized to it. The layer hook turns off taps on the images, leaving them to
 * that child, and adds animation where the dress record asks for it.
 */
#include "room/RoomRole.h"

#include <algorithm>

#include "foundation/loading/LayerAnimation.h"
#include "foundation/tables/DressJsonObject.h"
#include "platform/render/ImageMesh.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "room/HitArea.h"

namespace room {

namespace {

// Grows `bounds` by the image's drawn pixels, seen from `space`.
void AddVisible(const platform::Node& space, const platform::Node& layer, platform::Rect& bounds, bool& any) {
  const auto* image = layer.Get<platform::ui::Image>();
  if (!image || !image->sprite().valid() || !layer.activeSelf()) return;
  const platform::RectTransform& rt = layer.rect();
  platform::Rect drawn = platform::ImageDrawArea(*image, rt.rect(), rt.pivot());
  platform::Affine toSpace = space.rect().worldToLocal() * rt.localToWorld();
  // All four corners are needed because a rotated or mirrored layer no longer has its extremes at
  // min and max.
  for (platform::Vec2 corner : {drawn.min(), drawn.max(), platform::Vec2{drawn.x, drawn.y + drawn.h},
                                platform::Vec2{drawn.x + drawn.w, drawn.y}}) {
    platform::Vec2 p = toSpace.Apply(corner);
    // The first corner starts the box, so the origin is not pulled in. From (10, 20), a corner at
    // (4, 50) gives x 4, y 20, width 6, height 30.
    if (!any) {
      bounds = {p.x, p.y, 0, 0};
      any = true;
      continue;
    }
    float x0 = std::min(bounds.x, p.x), y0 = std::min(bounds.y, p.y);
    float x1 = std::max(bounds.x + bounds.w, p.x), y1 = std::max(bounds.y + bounds.h, p.y);
    bounds = {x0, y0, x1 - x0, y1 - y0};
  }
}

}  // namespace

// The layers must exist before they can be measured, so the base call comes first. A hit node left
// from an earlier call is reused.
void RoomRole::CreateRole(const foundation::LocalRoleData& data) {
  RoomGridRole::CreateRole(data);
  platform::Rect bounds = VisibleBounds(node());
  platform::Node* hit = node().Find(kHitNode);
  if (!hit) {
    hit = node().AddChild(kHitNode);
    hit->Add<HitArea>();
  }
  // Drawn first, so the frame and handles stay above it.
  hit->SetSiblingIndex(0);
  platform::RectTransform& rt = hit->rect();
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetPivot({0.5f, 0.5f});
  // With centred anchors the position counts from the centre of the doll's rect: visible centre
  // (30, 10) and rect centre (0, 50) give (30, -40).
  rt.SetAnchoredPosition(bounds.center() - node().rect().rect().center());
  rt.SetSizeDelta(bounds.size());
}

platform::Rect RoomRole::VisibleBounds(const platform::Node& doll) {
  platform::Rect bounds;
  bool any = false;
  for (std::size_t i = 0; i < doll.childCount(); ++i) {
    const platform::Node& layer = *doll.child(i);
    // Counting the hit area itself would keep an old, larger size alive when she is redrawn.
    if (layer.name() == kHitNode) continue;
    AddVisible(doll, layer, bounds, any);
    for (std::size_t k = 0; k < layer.childCount(); ++k) AddVisible(doll, *layer.child(k), bounds, any);
  }
  return bounds;
}

void RoomRole::OnLayer(platform::Node& layer, const foundation::DressJsonObject& record) {
  // Taps go to the hit area, which knows where she is drawn.
  if (auto* image = layer.Get<platform::ui::Image>()) image->raycastTarget = false;
  for (std::size_t k = 0; k < layer.childCount(); ++k)
    if (auto* overlay = layer.child(k)->Get<platform::ui::Image>()) overlay->raycastTarget = false;
  if (record.aminType != foundation::AnimType::None) layer.Add<foundation::LayerAnimation>().m_table = record;
}

}  // namespace room
