#pragma once
// The tab of one room category (a "RoomHorizontalItem" clone): its own
// image is the active frame, child "Image" the icon (sprite picName or
// picName + "select" of the "roomcommon" sheet). The advert badge "ads" is
// always hidden: room tabs are never locked.
#include <string>

#include "foundation/save/RoomMoveType.h"

namespace platform {
class Node;
namespace ui {
class Image;
}
}  // namespace platform

namespace room {

class RoomHorizontalItem {
 public:
  RoomHorizontalItem(platform::Node& transform, foundation::RoomMoveType type);

  foundation::RoomMoveType bigEquipType;
  bool isAD = false;

  void SetActive(bool isActive);
  void OnClickItem();

 private:
  platform::ui::Image* bg_ = nullptr;
  platform::ui::Image* Show_ = nullptr;
  std::string picName_;
};

}  // namespace room
