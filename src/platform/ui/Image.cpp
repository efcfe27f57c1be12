/*
 * Sizes the node to its sprite's original size, or to the sprite's rect when that size isn't
 * positive.
 */
#include "platform/ui/Image.h"

#include "platform/scene/Node.h"

namespace platform::ui {

void Image::SetNativeSize() {
  if (!sprite_.valid()) return;
  Vec2 size = sprite_.originalSize;
  if (size.x <= 0 || size.y <= 0) size = {static_cast<float>(sprite_.rect.w), static_cast<float>(sprite_.rect.h)};
  node().rect().SetSize(size);
}

}  // namespace platform::ui
