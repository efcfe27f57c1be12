#pragma once
// One catalogue cell (a "RoomGridItem" clone): its thumbnail in child
// "showImage" comes from the sheet named by the category's picName. A tap
// changes the background or places a copy, up to RoomData::kMaxCopies.
#include "foundation/tables/RoomJsonObject.h"

namespace platform {
class Node;
}

namespace room {

class RoomGridItem {
 public:
  static constexpr int kLimitText = 10209;

  RoomGridItem(platform::Node& transform, const foundation::RoomJsonObject& table);

  platform::Node& transform() const { return transform_; }
  const foundation::RoomJsonObject& m_table() const { return m_table_; }
  // Shows (true) or hides the cell.
  void Lock(bool isShow);
  void OnClickItem();

 private:
  platform::Node& transform_;
  foundation::RoomJsonObject m_table_;
};

}  // namespace room
