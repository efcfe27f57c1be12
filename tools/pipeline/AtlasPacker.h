#pragma once
// Packs trimmed sprites into atlas pages of at most maxSize x maxSize with
// stb_rect_pack; each page is cut to the smallest area its sprites need.
// Every sprite sits in a border of copies of its own edge pixels.
#include <vector>

#include "pipeline/SpriteImage.h"

namespace pipeline {

struct Placement {
  int page = 0, x = 0, y = 0;  // top-left of the sprite's pixels in the page
};

class AtlasPacker {
 public:
  static constexpr int kMaxPageSize = 2048;
  // Gap between sprites, so filtering never bleeds a neighbour in.
  static constexpr int kPadding = 2;
  // Each sprite's edge pixels are repeated this far outward, so a sprite
  // stretched far beyond its size blends its edge with itself, not with the
  // gap or a neighbour.
  static constexpr int kExtrude = 2;

  // One placement per sprite, in order. Throws std::runtime_error naming a
  // sprite that cannot fit an empty page.
  static std::vector<Picture> Pack(const std::vector<SpriteImage>& sprites, std::vector<Placement>& placements,
                                   int maxSize = kMaxPageSize);
};

}  // namespace pipeline
