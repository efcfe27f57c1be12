#pragma once
// The scrolling list of one room category (a "RoomVerticalItem" or, for
// saved dolls, "RoomBodyVerticalItem" clone): shown and hidden through its
// canvas group; cells go under "Viewport/Content". The dolls' list also
// carries the button that starts a new doll.
#include "foundation/save/RoomMoveType.h"

namespace platform {
class CanvasGroup;
class Node;
}  // namespace platform

namespace room {

class RoomVerticalItem {
 public:
  RoomVerticalItem(platform::Node& transform, foundation::RoomMoveType type);

  platform::Node* CreateTransform() const { return createTransform_; }
  void SetCanvasActive(bool isShow);
  // Leaves the room for the dress-up screen with a new doll.
  static void OnClickAdd();

 private:
  platform::Node& transform_;
  platform::CanvasGroup* canvasGroup_ = nullptr;
  platform::Node* createTransform_ = nullptr;
};

}  // namespace room
