#pragma once
// The placed doll's drawing behaviour, on the root of a "RoomRole" clone
// (which also carries its RoomMoveItem). Her animated layers play as on the
// dress-up screen, and she is hit only where she is drawn: her layers catch
// no taps, a "Hit" child covering the union of their visible pixels does.
#include "platform/core/Math.h"
#include "room/RoomGridRole.h"

namespace room {

class RoomRole : public RoomGridRole {
 public:
  static constexpr const char* kHitNode = "Hit";

  // Draws the doll and fits her hit area to what is drawn.
  void CreateRole(const foundation::LocalRoleData& data) override;

  // The union of the visible rectangles of the doll's layers in her own
  // space (trimmed transparent borders left out); empty when none is drawn.
  static platform::Rect VisibleBounds(const platform::Node& doll);

 protected:
  void OnLayer(platform::Node& layer, const foundation::DressJsonObject& record) override;
};

}  // namespace room
