#pragma once
// One item cell of the wish detail list: its thumbnail "dressicon" and, until
// the item is won, the cover "mask" with "mask/Text".
#include "foundation/tables/WishItemTable.h"

namespace platform {
class Node;
namespace ui {
class Image;
}
}  // namespace platform

namespace wheelwish {

class WishItem {
 public:
  static constexpr int kNotYetId = 10183;

  WishItem(platform::Node& transform, const foundation::WishItemTable& record);
  // Whether the item has been won.
  bool IsUnlock() const;

  platform::Node* transform;
  foundation::WishItemTable m_table;
  platform::ui::Image* showImage = nullptr;
};

}  // namespace wheelwish
