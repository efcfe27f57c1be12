#pragma once
// One suit row of the wish detail list: a cell per item under "Grid" (the
// rare template for rare items) and the title "name (won/all)".
#include <vector>

#include "foundation/tables/WishSuitTable.h"
#include "wheelwish/WishItem.h"

namespace platform {
class Node;
}

namespace wheelwish {

class WishVerticalItem {
 public:
  static constexpr const char* kItemTemplate = "WishItem";
  static constexpr const char* kRareItemTemplate = "WishRareItem";

  WishVerticalItem(platform::Node& transform, const foundation::WishSuitTable& suit);

  platform::Node* transform;
  platform::Node* createTransform = nullptr;
  foundation::WishSuitTable m_table;
  std::vector<WishItem> items;
};

}  // namespace wheelwish
