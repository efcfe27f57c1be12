#pragma once
// One category tab (a "DressHorizontalItem" clone): its icon, its selection
// highlight, and a tap that switches the open category, showing the hair
// colour panel for the two hair categories.
#include "foundation/tables/TableEnums.h"
#include "platform/scene/NodeRef.h"

namespace dressup {

class DressHorizontalItem {
 public:
  DressHorizontalItem(platform::Node& tab, foundation::BigEquipType category);
  foundation::BigEquipType bigEquipType() const { return bigEquipType_; }
  static constexpr bool isAD = false;
  platform::Node* transform() const { return transform_.get(); }

  void OnClickItem();
  // The tab's own image is the selection highlight.
  void SetBGActive(bool isActive);

 private:
  platform::NodeRef transform_;
  foundation::BigEquipType bigEquipType_;
};

}  // namespace dressup
