/*
 * Combines the settings of the enabled groups met on the way from a node up to the root.
 */
#include "platform/scene/CanvasGroup.h"

#include "platform/scene/Node.h"

namespace platform {

namespace {
// Stops at the first group that fails the test. A group that ignores its parents is still tested
// itself before it ends the walk.
template <class F>
bool AllGroups(const Node& node, F test) {
  for (const Node* n = &node; n; n = n->parent()) {
    auto* g = n->Get<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    if (!test(*g)) return false;
    if (g->ignoreParentGroups) break;
  }
  return true;
}
}  // namespace

float GroupAlpha(const Node& node) {
  float alpha = 1;
  // Returns true so that no group is skipped: alphas 0.5 and 0.5 give 0.25.
  AllGroups(node, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool GroupsInteractable(const Node& node) {
  return AllGroups(node, [](const CanvasGroup& g) { return g.interactable; });
}

bool GroupsBlockRaycasts(const Node& node) {
  return AllGroups(node, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace platform
