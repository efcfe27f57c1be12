#pragma once
// PNG pictures: decoding downloaded or packed ones, and files of captured pixels. Encoding favours speed over size: a
// full-screen photo must not stall the game for a second.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Sprite.h"

namespace platform {

// The width and height in a PNG's header; false when it is no PNG.
bool PngSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height);
// Decodes a PNG that must be width x height (its header is checked before
// anything is allocated); false on any mismatch or bad data.
bool DecodePng(const std::vector<std::uint8_t>& bytes, int width, int height, Pixels& out);
// A sprite over a whole PNG picture, pivot at the centre, decoded at once;
// false when the bytes are no PNG or a side is larger than maxSide.
bool SpriteFromPng(const std::vector<std::uint8_t>& bytes, const std::string& name, int maxSide, Sprite& out);

// RGBA PNG bytes; empty when the pixels are empty or inconsistent.
std::string EncodePng(const Pixels& pixels);
// Encodes and writes crash-safely; false (and logged) on failure.
bool WritePng(const std::string& path, const Pixels& pixels);

}  // namespace platform
