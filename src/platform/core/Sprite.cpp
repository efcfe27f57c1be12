/*
 * Holds a page's uploaded texture and checks its pixels for opacity, remembering each answer.
 */
#include "platform/core/Sprite.h"

#include <SDL.h>

namespace platform {

TexturePage::~TexturePage() { ReleaseTexture(); }

void TexturePage::SetTexture(SDL_Texture* texture) {
  ReleaseTexture();
  texture_ = texture;
}

bool TexturePage::Opaque(const RectI& rect) const {
  for (const auto& [known, opaque] : opaqueRects_)
    if (known == rect) return opaque;
  Pixels pixels;
  // Cheap bounds tests come first, so an empty or negative rectangle never costs a decode.
  bool opaque = rect.w > 0 && rect.h > 0 && rect.x >= 0 && rect.y >= 0 && Decode(pixels) &&
                rect.x + rect.w <= pixels.width && rect.y + rect.h <= pixels.height;
  for (int y = rect.y; opaque && y < rect.y + rect.h; ++y) {
    const std::uint8_t* row = &pixels.rgba[(static_cast<std::size_t>(y) * pixels.width + rect.x) * 4];
    for (int x = 0; opaque && x < rect.w; ++x) opaque = row[x * 4 + 3] == 255;
  }
  // A false from a failed decode is kept too, so it isn't tried again for this rectangle.
  opaqueRects_.emplace_back(rect, opaque);
  return opaque;
}

void TexturePage::ReleaseTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

}  // namespace platform
