#pragma once
// One category's scrolling list of cells (a "DressVerticalItem" clone);
// only the open category's list is shown.
#include "platform/scene/NodeRef.h"

namespace dressup {

class DressVerticalItem {
 public:
  explicit DressVerticalItem(platform::Node& list);
  // Where the category's cells are created ("Viewport/Content").
  platform::Node* CreateTransform() const { return createTransform_.get(); }
  void SetCanvasActive(bool active);

 private:
  platform::NodeRef transform_, createTransform_;
};

}  // namespace dressup
