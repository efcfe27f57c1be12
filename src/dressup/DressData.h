#pragma once
// The dress-up screen's model: the category lists and tabs, every item cell
// by id, which cell is worn in which slot of each category, the doll parts
// drawn, and the pool of the random outfit. Emptied (Reset) when the screen
// is destroyed, so the next screen starts on Body with nothing worn.
#include <map>
#include <memory>
#include <vector>
#include "foundation/core/SingleTon.h"
#include "foundation/tables/TableEnums.h"
#include "platform/scene/NodeRef.h"

namespace dressup {

class DressItem;
class DressHorizontalItem;
class DressVerticalItem;
class RoleItem;

class DressData : public foundation::SingleTon<DressData> {
 public:
  using BigEquipType = foundation::BigEquipType;
  static constexpr const char* CommonAssetsBundle = "dresscommon";
  static constexpr const char* RoomAssetsBundle = "roomcommon";

  DressData();
  ~DressData();

  std::map<BigEquipType, std::unique_ptr<DressVerticalItem>> DressVerticalGroup;
  std::map<BigEquipType, std::unique_ptr<DressHorizontalItem>> DressHorizontal;
  BigEquipType currentOpenGroup = BigEquipType::Body;
  // Worn cells: category -> (slot -> cell).
  std::map<BigEquipType, std::map<int, DressItem*>> DressThumbItemDict;
  std::map<int, RoleItem*> RoleItemDict;
  std::map<int, std::unique_ptr<DressItem>> DressAllGridItem;
  std::map<BigEquipType, std::vector<int>> AllUnlockItem;
  // The screen's root: wardrobe routines run there so they stop with it.
  platform::NodeRef routineHost;

  // The cell of an item id, or null (a damaged save may name any id).
  DressItem* Cell(int id) const;
};

}  // namespace dressup
