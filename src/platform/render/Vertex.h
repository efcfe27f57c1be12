#pragma once
// One corner of a drawn triangle, laid out like SDL_Vertex so a draw list
// goes to SDL without copying. While a graphic's vertices are being made the
// position is in the node's own space; the draw list holds screen pixels,
// origin top-left, y down.
#include <SDL_pixels.h>

#include "platform/core/Math.h"

namespace platform {

struct Vertex {
  Vec2 position;
  SDL_Color color;
  Vec2 uv;
};

}  // namespace platform
