#pragma once
// One saved-doll cell (a "RoomGridBodyItem" clone) of the dolls' list: her
// thumbnail under "Player", her name in "InputField" (written back to her
// file when the player changes it), a tap places a copy in the room (up to
// RoomData::kMaxCopies), "Edit" leaves for the dress-up screen and "Delete"
// asks the room screen to confirm before her file goes.
#include "foundation/save/LocalRoleData.h"

namespace platform {
class Node;
namespace ui {
class InputField;
}
}  // namespace platform

namespace room {

class RoomGridBodyItem {
 public:
  // "Doll {0}": the name a doll gets, and gets back when hers is left empty.
  static constexpr int kDefaultNameText = 10022;
  static constexpr int kLimitText = 10208;

  // `data.SaveNameID` must be the number her file is named by. A doll whose
  // file is not `readable` shows no picture and can only be deleted.
  RoomGridBodyItem(platform::Node& transform, foundation::LocalRoleData data, bool readable = true);

  platform::Node& transform() const { return transform_; }
  const foundation::LocalRoleData& localRoleData() const { return localRoleData_; }
  int SaveNameID() const { return localRoleData_.SaveNameID; }

  void AddRoomPlayer();
  void ChangeNickName(const std::string& text);
  // Asks the room screen to confirm; DeleteNow removes cell and file.
  void Delete();
  void DeleteNow();
  void Edit();

 private:
  platform::Node& transform_;
  foundation::LocalRoleData localRoleData_;
  platform::ui::InputField* inputName_ = nullptr;
};

}  // namespace room
