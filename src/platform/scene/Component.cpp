/*
 * Switches components on and off; OnEnabledChanged runs on real changes only, after the flag is
 * set.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Node.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  OnEnabledChanged();
}

bool Component::isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }

}  // namespace platform
