#pragma once
// Fades and locks a whole subtree: alpha multiplies down the tree, and a
// group that is not interactable or does not block raycasts makes every node
// below it ignore the pointer (unless a group below ignores its parents).
#include "platform/scene/Component.h"

namespace platform {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// The product of the alphas of the groups above and on the node.
float GroupAlpha(const Node& node);
// Whether the groups above and on the node let it be interacted with.
bool GroupsInteractable(const Node& node);
// Whether the groups above and on the node let the pointer hit it.
bool GroupsBlockRaycasts(const Node& node);

// Clips the drawing and the pointer hits of its subtree to its rectangle.
class RectMask : public Component {};

}  // namespace platform
