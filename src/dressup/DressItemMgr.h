#pragma once
// The wardrobe rules: applies a tap on a cell (put on, replace, take off),
// takes off conflicting items of other categories, and keeps each category's
// "remove" cell showing whether nothing of it is worn. A tap settles at the
// end of the frame (and a take-off or replace one frame after that) on the
// screen's routine host, so the doll never shows two items in one slot.
#include "foundation/core/SingleTon.h"
#include "foundation/tables/TableEnums.h"
#include "platform/routine/Routine.h"

namespace dressup {

class DressItem;

class DressItemMgr : public foundation::SingleTon<DressItemMgr> {
 public:
  void OnClickDressItem(DressItem* dressItem);
  // Puts an item on at once, without the frame steps and without taking off
  // items of other categories (rebuilding a saved doll or a suit).
  void CreateByData(DressItem* dressItem);
  void ClearByType(int bigEquipType);
  void ClearAll(bool clearBody);

  // The cell most recently tapped; only for identity checks.
  DressItem* dressItem = nullptr;

 private:
  static platform::Routine Settle(int id);
  // Puts the cell's item on when nothing of its category or slot is worn;
  // false (and nothing done) when the slot is taken.
  static bool WearInFreeSlot(DressItem* c);
  static void ShowRemoveCell(foundation::BigEquipType category, bool isSelect);
};

}  // namespace dressup
