#pragma once
// Pieces the scene benchmarks share: a deterministic random source, the
// font, and a generated atlas page.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

namespace bench {

inline constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Deterministic, so every run builds the same screen.
struct Lcg {
  std::uint32_t state = 12345;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }
  std::size_t Index(std::size_t n) { return static_cast<std::size_t>(Next() * static_cast<float>(n)) % n; }
};

// A 1024x1024 atlas page of 8x8 sprites of 128 pixels: soft discs in a page colour.
inline std::shared_ptr<platform::TexturePage> MakePage(int index) {
  using platform::Pixels;
  return std::make_shared<platform::TexturePage>("page" + std::to_string(index), 1024, 1024, [index](Pixels& out) {
    out.width = out.height = 1024;
    out.rgba.resize(1024 * 1024 * 4);
    for (int y = 0; y < 1024; ++y)
      for (int x = 0; x < 1024; ++x) {
        float dx = (x % 128) - 63.5f, dy = (y % 128) - 63.5f;
        float a = platform::Clamp01(62 - std::sqrt(dx * dx + dy * dy));
        std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * 1024 + x) * 4];
        p[0] = static_cast<std::uint8_t>(120 + 40 * index), p[1] = static_cast<std::uint8_t>(255 - 50 * index);
        p[2] = static_cast<std::uint8_t>(x ^ y), p[3] = static_cast<std::uint8_t>(a * 255);
      }
    return true;
  });
}

}  // namespace bench
