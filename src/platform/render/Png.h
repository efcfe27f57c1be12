#pragma once
// PNG files of captured pixels. Encoding favours speed over size: a
// full-screen photo must not stall the game for a second.
#include <string>

#include "platform/core/Sprite.h"

namespace platform {

// RGBA PNG bytes; empty when the pixels are empty or inconsistent.
std::string EncodePng(const Pixels& pixels);
// Encodes and writes crash-safely; false (and logged) on failure.
bool WritePng(const std::string& path, const Pixels& pixels);

}  // namespace platform
