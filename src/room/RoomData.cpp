/*
 * Tracks unlocked categories, the open category and how many copies of each item are placed. The
 * categories are held in memory and mirrored to the progress record, while the copy counts live
 * only in the preferences store and so outlast this object.
 */
#include "room/RoomData.h"

#include <algorithm>

#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "room/RoomGridItem.h"
#include "room/RoomHorizontalItem.h"
#include "room/RoomVerticalItem.h"

namespace room {

// Defined here, where the item classes are complete, because the maps own them through unique_ptr.
RoomData::RoomData() = default;
RoomData::~RoomData() = default;

void RoomData::Init() { AllUnlockType = foundation::PlayerProgress::Instance().GameData().GetRoomTypeItem(); }

// Relies on Init having loaded the list; otherwise a category already recorded would be written
// again.
void RoomData::SaveTypeAllUnlockData(int bigID) {
  if (std::find(AllUnlockType.begin(), AllUnlockType.end(), bigID) != AllUnlockType.end()) return;
  AllUnlockType.push_back(bigID);
  foundation::PlayerProgress::Instance().GameData().SetRoomTypeItem(bigID);
}

void RoomData::ShowRoomSuitItems() {
  auto& common = foundation::CommonData::Instance();
  for (const auto& [id, suit] : common.SuitTable) {
    const auto* book = common.BookTable.Find(id);
    if (!book || book->isSuit != foundation::SuitType::Room) continue;
    // Two levels: the suit lists book entries, and each entry's own group lists the item ids. Ids
    // without a cell are skipped.
    for (int entry : suit.group.suitId) {
      const auto* part = common.BookTable.Find(entry);
      if (!part) continue;
      for (int item : part->group.suitId)
        if (auto cell = RoomAllGridItem.find(item); cell != RoomAllGridItem.end()) cell->second->Lock(true);
    }
  }
}

void RoomData::OpenGroup(RoomMoveType type) {
  // A fresh object starts on Body, so opening Body first changes nothing.
  if (type == currentOpenGroup) return;
  auto show = [this](RoomMoveType t, bool on) {
    if (auto list = RoomVerticalGroup.find(t); list != RoomVerticalGroup.end()) list->second->SetCanvasActive(on);
    if (auto tab = RoomHorizontal.find(t); tab != RoomHorizontal.end()) tab->second->SetActive(on);
  };
  show(currentOpenGroup, false);
  currentOpenGroup = type;
  show(currentOpenGroup, true);
}

bool RoomData::CreateRoomItem(int id) {
  auto& prefs = foundation::PrefsData::Instance();
  int placed = prefs.GetIntInRange(SumKey(id), 0, 0, kMaxCopies);
  // A count of 4 becomes 5 and succeeds; at 5 nothing is written. A caller whose placement then
  // fails must hand the copy back through ReturnRoomItem.
  if (placed < kMaxCopies) prefs.SetInt(SumKey(id), placed + 1);
  return placed < kMaxCopies;
}

void RoomData::ReturnRoomItem(int id) {
  auto& prefs = foundation::PrefsData::Instance();
  int placed = prefs.GetIntInRange(SumKey(id), 0, 0, kMaxCopies);
  if (placed > 0) prefs.SetInt(SumKey(id), placed - 1);
}

}  // namespace room
