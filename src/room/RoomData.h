#pragma once
// The room screen's model while it is open: the catalogue of "deploy_room",
// the lists, tabs and cells built from it, the open category and the
// categories recorded as unlocked. The room screen resets the singleton when
// it goes, so every opening starts empty. Also the placement counts
// ("RoomSum" + id in the store) that cap copies of one item in the room.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/SingleTon.h"
#include "foundation/save/RoomMoveType.h"
#include "foundation/tables/RoomJsonObject.h"
#include "foundation/tables/Table.h"

namespace room {

class RoomGridItem;
class RoomHorizontalItem;
class RoomVerticalItem;

class RoomData : public foundation::SingleTon<RoomData> {
 public:
  using RoomMoveType = foundation::RoomMoveType;
  static constexpr int kMaxCopies = 5;

  RoomData();
  ~RoomData();

  foundation::Table<int, foundation::RoomJsonObject> RoomTableData;
  std::map<RoomMoveType, std::unique_ptr<RoomVerticalItem>> RoomVerticalGroup;
  std::map<RoomMoveType, std::unique_ptr<RoomHorizontalItem>> RoomHorizontal;
  RoomMoveType currentOpenGroup = RoomMoveType::Body;
  std::map<int, std::unique_ptr<RoomGridItem>> RoomAllGridItem;
  std::vector<int> AllUnlockType;

  // Loads the unlocked categories from the progress record.
  void Init();
  // Records a category as unlocked, once.
  void SaveTypeAllUnlockData(int bigID);
  // Shows every cell whose item some room suit contains.
  void ShowRoomSuitItems();
  // Shows the list and tab of `type` and hides the current ones; nothing
  // when it is already open.
  void OpenGroup(RoomMoveType type);

  static std::string SumKey(int id) { return "RoomSum" + std::to_string(id); }
  // Takes one more copy of item (or doll) `id`: false when kMaxCopies are
  // already placed.
  static bool CreateRoomItem(int id);
  // Gives a copy back; a count never goes below 0.
  static void ReturnRoomItem(int id);
};

}  // namespace room
