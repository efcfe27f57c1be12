#pragma once
// The part of the room screen that no control covers, in world space: below
// the advert banner and the photo button, between the two columns of hub
// buttons and above the catalogue panel while the controls show; below the
// banner and above the fold button when they are folded away. Placed items'
// handles stay inside it and a new doll is fitted into it.
#include "platform/core/Math.h"

namespace platform {
class Node;
}

namespace room {

class RoomMoveItem;

class RoomFreeArea {
 public:
  // The strip the ad network's banner takes at the top, in layout units.
  static constexpr float kBannerHeight = 160;
  // How much of the free height a new doll may take.
  static constexpr float kDollFill = 0.92f;

  explicit RoomFreeArea(platform::Node& panelRoot) : root_(panelRoot) {}

  platform::Rect Get(bool collapsed) const;

  // Scales a newly placed doll down (never up beyond `largest`) until she
  // stands whole in the free area, and moves her there by her offset from
  // the content's centre, so new dolls still step apart.
  void FitNewDoll(RoomMoveItem& doll, float largest, bool collapsed) const;

 private:
  platform::Node& root_;
};

}  // namespace room
