#include "platform/core/Sprite.h"

#include <SDL.h>

namespace platform {

TexturePage::~TexturePage() { ReleaseTexture(); }

void TexturePage::SetTexture(SDL_Texture* texture) {
  ReleaseTexture();
  texture_ = texture;
}

void TexturePage::NoteOpacity(const Pixels& pixels) {
  opaque_ = !pixels.rgba.empty();
  for (std::size_t i = 3; i < pixels.rgba.size() && opaque_; i += 4) opaque_ = pixels.rgba[i] == 255;
  opacityKnown_ = true;
}

void TexturePage::ReleaseTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

}  // namespace platform
