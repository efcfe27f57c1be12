#pragma once
// One sprite ready for packing: its pixels trimmed to the alpha bounding
// box, and where they sat in the picture they were cut from, so layers
// drawn on one full canvas still stack aligned.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pipeline {

// 8-bit RGBA, straight alpha, rows top to bottom.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

struct SpriteImage {
  std::string name;
  Picture pixels;  // the trimmed pixels
  int originalWidth = 0, originalHeight = 0;
  int offsetX = 0, offsetY = 0;  // top-left of the trimmed pixels in the original
  std::array<float, 2> pivot{0.5f, 0.5f};
  std::array<int, 4> border{0, 0, 0, 0};  // left, bottom, right, top

  // A fully transparent picture keeps one transparent pixel, so it still
  // has a place in the atlas.
  static SpriteImage Trim(std::string name, const Picture& picture);
};

}  // namespace pipeline
