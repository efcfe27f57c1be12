/*
 * Moves on to the next picture and resizes the image to fit it, doing nothing while there are no
 * pictures or no image.
 */
#include "outreach/RateFlash.h"

#include "platform/ui/Image.h"

namespace outreach {

void RateFlash::Step() {
  if (Sprites.empty() || !image) return;
  index = NextIndex(index, int(Sprites.size()));
  image->SetSprite(Sprites[std::size_t(index)]);
  image->SetNativeSize();
}

}  // namespace outreach
