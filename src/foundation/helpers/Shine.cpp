/*
 * Each call adds to the current rotation: 90 calls at 2 degrees turn it 180.
 */
#include "foundation/helpers/Shine.h"

#include "platform/scene/Node.h"

namespace foundation {

void Shine::Turn() const {
  if (rays_) rays_->rect().SetRotation(rays_->rect().rotation() + degreesPerFrame_);
}

}  // namespace foundation
