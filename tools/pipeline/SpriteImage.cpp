/*
 * Cuts a picture down to the smallest rectangle that holds every pixel with non-zero alpha,
 * keeping its offset and the original size.
 */
#include "pipeline/SpriteImage.h"

#include <algorithm>
#include <cstring>

namespace pipeline {

SpriteImage SpriteImage::Trim(std::string name, const Picture& picture) {
  SpriteImage s;
  s.name = std::move(name);
  s.originalWidth = picture.width;
  s.originalHeight = picture.height;
  // The box starts inside out, so the first visible pixel sets all four edges, and right stays -1
  // if there is none.
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.rgba[(size_t(y) * picture.width + x) * 4 + 3]) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) {
    s.pixels = {1, 1, std::vector<std::uint8_t>(4, 0)};
    return s;
  }
  s.offsetX = left;
  s.offsetY = top;
  // Both edges are inclusive: left 3 and right 7 make 5 columns.
  s.pixels.width = right - left + 1;
  s.pixels.height = bottom - top + 1;
  s.pixels.rgba.resize(size_t(s.pixels.width) * s.pixels.height * 4);
  for (int y = 0; y < s.pixels.height; ++y)
    std::memcpy(&s.pixels.rgba[size_t(y) * s.pixels.width * 4],
                &picture.rgba[(size_t(top + y) * picture.width + left) * 4], size_t(s.pixels.width) * 4);
  return s;
}

}  // namespace pipeline
