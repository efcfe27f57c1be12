#pragma once
// Pictures at half resolution, for a screen at most half the size the art
// was drawn for: each pixel is the average of a 2x2 block, weighted by
// alpha so the colour of transparent pixels does not darken the edges.
#include "platform/core/Sprite.h"

namespace platform {

// (width + 1) / 2 by (height + 1) / 2; the last column and row of an odd
// size average what they have.
Pixels HalfSize(const Pixels& in);

}  // namespace platform
