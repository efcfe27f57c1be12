#pragma once
// Atlas pages made in code for rendering tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Sprite.h"

namespace testpages {

using Painter = std::function<void(int x, int y, std::uint8_t* rgba)>;

// A page whose pixels come from paint; decodes counts how often it was decoded.
inline std::shared_ptr<platform::TexturePage> Make(std::string name, int w, int h, Painter paint,
                                                   int* decodes = nullptr) {
  return std::make_shared<platform::TexturePage>(std::move(name), w, h, [w, h, paint, decodes](platform::Pixels& out) {
    if (decodes) ++*decodes;
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) paint(x, y, &out.rgba[(static_cast<std::size_t>(y) * w + x) * 4]);
    return true;
  });
}

inline std::shared_ptr<platform::TexturePage> Solid(std::string name, int w, int h, std::uint8_t r = 255,
                                                    std::uint8_t g = 255, std::uint8_t b = 255, std::uint8_t a = 255) {
  return Make(std::move(name), w, h, [=](int, int, std::uint8_t* p) {
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
  });
}

// A page that never decodes.
inline std::shared_ptr<platform::TexturePage> Broken(std::string name, int w, int h) {
  return std::make_shared<platform::TexturePage>(std::move(name), w, h, [](platform::Pixels&) { return false; });
}

inline platform::Sprite SpriteOf(std::shared_ptr<platform::TexturePage> page, platform::RectI rect,
                                 platform::Vec4 border = {}) {
  platform::Sprite s;
  s.name = "s";
  s.page = std::move(page);
  s.rect = rect;
  s.originalSize = {static_cast<float>(rect.w), static_cast<float>(rect.h)};
  s.border = border;
  return s;
}

// A font with both Latin and Chinese glyphs (Droid Sans Fallback has no Latin).
inline const char* FontPath() { return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"; }

}  // namespace testpages
