#include "platform/input/Raycaster.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"

namespace platform {

namespace {

bool Collapsed(const Node& node) {
  const Affine& m = node.rect().localToWorld();
  return m.a * m.d - m.b * m.c == 0;
}

bool IsTarget(const Node& node) {
  for (auto& c : node.components())
    if (c->IsRaycastTarget()) return true;
  return false;
}

// `blocks` is what the canvas groups above say; it follows GroupsBlockRaycasts
// top-down so the walk does not climb the tree for every node.
Node* Walk(Node& node, Vec2 p, bool blocks) {
  if (!node.activeInHierarchy() || node.destroyPending()) return nullptr;
  bool masked = false;
  for (auto& c : node.components()) {
    if (!c->enabled()) continue;
    if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()))
      blocks = (g->ignoreParentGroups || blocks) && g->blocksRaycasts;
    else if (dynamic_cast<const RectMask*>(c.get()))
      masked = true;
  }
  // A collapsed node cannot be hit and nothing under it can either.
  if (Collapsed(node)) return nullptr;
  if (masked && !node.rect().ContainsWorldPoint(p)) return nullptr;
  for (std::size_t i = node.childCount(); i-- > 0;)
    if (Node* hit = Walk(*node.child(i), p, blocks)) return hit;
  // Not pruned when blocked: a group below may ignore its parents.
  if (blocks && IsTarget(node) && node.rect().ContainsWorldPoint(p)) return &node;
  return nullptr;
}

}  // namespace

Node* Raycast(Node& root, Vec2 screenPoint) { return Walk(root, screenPoint, true); }

}  // namespace platform
