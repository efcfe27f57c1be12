#pragma once
// Finds what the pointer hits: the top-most raycast target under a screen
// point, walking the tree in reverse draw order. Inactive or destroyed nodes,
// subtrees whose canvas groups do not block raycasts, points outside an
// ancestor's RectMask and collapsed (zero-scale) nodes are passed over.
#include "platform/core/Math.h"

namespace platform {

class Node;

// The node of the top-most raycast target at the point, or null.
Node* Raycast(Node& root, Vec2 screenPoint);

}  // namespace platform
