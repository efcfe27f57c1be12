#include "platform/core/Sprite.h"

#include <SDL.h>

namespace platform {

TexturePage::~TexturePage() { ReleaseTexture(); }

void TexturePage::SetTexture(SDL_Texture* texture) {
  ReleaseTexture();
  texture_ = texture;
}

void TexturePage::ReleaseTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

}  // namespace platform
