/*
 * Shrinks a picture to half size in one pass, reading a 2x2 block for each output pixel.
 */
#include "platform/render/HalfSize.h"

#include <algorithm>
#include <cstddef>

namespace platform {

Pixels HalfSize(const Pixels& in) {
  Pixels out;
  out.width = (in.width + 1) / 2;
  out.height = (in.height + 1) / 2;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    // On an odd last row y1 falls back to y0; reading it twice leaves the average unchanged.
    const int y0 = y * 2, y1 = std::min(y0 + 1, in.height - 1);
    for (int x = 0; x < out.width; ++x) {
      const int x0 = x * 2, x1 = std::min(x0 + 1, in.width - 1);
      const int xs[2] = {x0, x1}, ys[2] = {y0, y1};
      unsigned sum[3] = {0, 0, 0}, alpha = 0, count = 0;
      for (int sy : ys) {
        for (int sx : xs) {
          const std::uint8_t* p = &in.rgba[(static_cast<std::size_t>(sy) * in.width + sx) * 4];
          for (int c = 0; c < 3; ++c) sum[c] += unsigned(p[c]) * p[3];
          alpha += p[3];
          ++count;
        }
      }
      std::uint8_t* q = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
      // One opaque pixel of 200 among three clear ones stays (51000 + 127) / 255 = 200, with alpha
      // (255 + 2) / 4 = 64. A clear block would divide by zero, so it becomes black.
      for (int c = 0; c < 3; ++c) q[c] = alpha ? std::uint8_t((sum[c] + alpha / 2) / alpha) : 0;
      q[3] = std::uint8_t((alpha + count / 2) / count);
    }
  }
  return out;
}

}  // namespace platform
