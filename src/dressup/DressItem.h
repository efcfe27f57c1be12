#pragma once
// One cell of the wardrobe grid, bound to one dress item record: shows the
// item's thumbnail, its selection background and the animated-item badge,
// and hands a tap to the wardrobe rules (DressItemMgr).
#include "foundation/tables/DressJsonObject.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class Node;
namespace ui {
class Image;
}
}  // namespace platform

namespace dressup {

class DressItem {
 public:
  // `cell` is an instance of the "DressItem" template (an Image and a Button
  // on its root; children "showImage", "ads", "anim").
  DressItem(platform::Node& cell, const foundation::DressJsonObject& record);

  const foundation::DressJsonObject& m_table() const { return m_table_; }
  int id() const { return m_table_.ID; }
  foundation::BigEquipType category() const { return m_table_.BigEquipTypeID; }
  int slot() const { return m_table_.SmallEquipType; }
  platform::Node* transform() const { return transform_.get(); }

  void Lock(bool isShow);
  void SetAnimIcon(bool isShow);
  void OnClickItem();
  // Selected background; the doll wears the item.
  void OnSelect();
  // Unselected background; the doll drops the item.
  void OnDisSelect();
  void ByReplace();
  // On a category's "remove" cell: selected when nothing of it is worn.
  void DeleteID(bool isSelect);
  // Whether the background currently shows "dressItemSelect".
  bool selected() const { return selected_; }

 private:
  void SetBackground(bool isSelect);
  platform::Node* Child(const char* name);

  platform::NodeRef transform_;
  foundation::DressJsonObject m_table_;
  bool selected_ = false;
};

}  // namespace dressup
