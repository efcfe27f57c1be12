#pragma once
// Draws a saved doll from its layer list: one "RoomRoleItem" clone per worn
// item, bottom first, with the hand's skin-tinted "line" overlay and the
// hair's tint and untinted "light" overlay ("AddImage" clones). Sits on the
// thumbnail inside a saved-doll cell; RoomRole is the placed doll.
#include "foundation/save/DollView.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace room {

class RoomGridRole : public platform::Behaviour, public foundation::DollView {
 public:
  platform::Color outColor;

  void CreateRole(const foundation::LocalRoleData& data) override;
};

}  // namespace room
