#pragma once
// A portrait canvas on a wider or taller screen sits over an enlarged copy of
// its background. So that no seam shows where the two meet, the background
// is also laid beside itself out to the screen's edges, mirrored at each
// joint: every joint matches pixel for pixel.
#include <SDL_pixels.h>

#include "platform/render/MeshWriter.h"

namespace platform {

class TexturePage;

// `first` is where the background, just written as one screen-space quad,
// starts in the list; a background of any other shape gets nothing beside it.
void WriteMirroredBackdrop(DrawList& list, int first, TexturePage* page, const ClipRect& clip, SDL_Color color,
                           float screenWidth, float screenHeight);

}  // namespace platform
