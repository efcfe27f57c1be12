#pragma once
// An invisible tap target: its node's rectangle catches the pointer.
#include "platform/scene/Component.h"

namespace room {

class HitArea : public platform::Component {
 public:
  bool IsRaycastTarget() const override { return enabled(); }
};

}  // namespace room
