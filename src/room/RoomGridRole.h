#pragma once
// Draws a saved doll from its layer list: one "RoomRoleItem" clone per worn
// item, bottom first, with the hand's skin-tinted "line" overlay and the
// hair's tint and untinted "light" overlay ("AddImage" clones). Sits on the
// thumbnail inside a saved-doll cell; RoomRole is the placed doll.
#include "foundation/save/DollView.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace foundation {
struct DressJsonObject;
struct LocalRoleData;
}  // namespace foundation

namespace platform {
class Node;
}

namespace room {

class RoomGridRole : public platform::Behaviour, public foundation::DollView {
 public:
  platform::Color outColor;

  void CreateRole(const foundation::LocalRoleData& data) override;

 protected:
  // Each drawn layer, once its picture and overlays are set.
  virtual void OnLayer(platform::Node& layer, const foundation::DressJsonObject& record) {}
};

}  // namespace room
