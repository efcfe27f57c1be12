/*
 * Wraps libwebp so that the caller's outputs change only on success: both functions work in locals
 * and hand the results over after the last check.
 */
#include "platform/render/Webp.h"

#include <webp/decode.h>

namespace platform {

bool WebpSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height) {
  int w = 0, h = 0;
  if (!WebPGetInfo(bytes, size, &w, &h) || w <= 0 || h <= 0) return false;
  width = w;
  height = h;
  return true;
}

bool DecodeWebp(const std::vector<std::uint8_t>& bytes, int width, int height, Pixels& out) {
  int w = 0, h = 0;
  if (!WebpSize(bytes.data(), bytes.size(), w, h) || w != width || h != height) return false;
  // Rows are packed without padding: a 100 x 50 picture has a stride of 400 bytes and a buffer of
  // 20000.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> rgba(row * static_cast<std::size_t>(height));
  if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), rgba.data(), rgba.size(), static_cast<int>(row))) return false;
  out.width = width;
  out.height = height;
  out.rgba = std::move(rgba);
  return true;
}

}  // namespace platform
