#pragma once
// WebP pictures: the web build's atlas pages (near-lossless, with alpha),
// under half the bytes of the desktop's raw-RGBA zstd pages.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Sprite.h"

namespace platform {

// The width and height in a WebP's header; false when it is no WebP.
bool WebpSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height);
// Decodes a WebP that must be width x height (its header is checked before
// anything is allocated) into straight-alpha RGBA; false on any mismatch or
// bad data.
bool DecodeWebp(const std::vector<std::uint8_t>& bytes, int width, int height, Pixels& out);

}  // namespace platform
