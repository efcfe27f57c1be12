/*
 * Turns a tapped catalogue cell into a change of the open room: a background id goes to RoomPanel,
 * the other handled categories become a RoomMoveItem under Content. The caller has already taken
 * the copy, so this code gives it back when the item can't be built.
 */
#include "room/RoomItemMgr.h"

#include <string>

#include "foundation/loading/AssetsPath.h"
#include "platform/scene/Node.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/RoomPictureName.h"
#include "room/RoomData.h"
#include "room/RoomGridItem.h"
#include "room/RoomMoveItem.h"
#include "room/RoomPanel.h"

namespace room {

void RoomItemMgr::OnClickRoomItem(const RoomGridItem& item) {
  using foundation::RoomMoveType;
  RoomPanel* panel = RoomPanel::_instance;
  if (!panel) return;
  const auto& table = item.m_table();
  const char* layout = nullptr;
  switch (table.categoryId) {
    case RoomMoveType::Bg:
      panel->SetBGID(table.ID);
      return;
    case RoomMoveType::Decorate:
    case RoomMoveType::Word:
      layout = foundation::AssetsPath::RoomItem;
      break;
    case RoomMoveType::Chat:
      layout = foundation::AssetsPath::RoomChatItem;
      break;
    default:
      return;
  }
  RoomMoveItem* placed = panel->Content ? RoomMoveItem::Create(layout, *panel->Content) : nullptr;
  if (!placed) {
    RoomData::ReturnRoomItem(table.ID);
    return;
  }
  // Named by table id so play scripts can tell a decoration from a word.
  placed->node().SetName(std::string(layout) + "_" + std::to_string(table.ID));
  placed->moveType = table.categoryId;
  // Delete gives the copy back under this id, and the room's save stores it, so it must be the
  // table id.
  placed->SaveDataID = table.ID;
  placed->SetSprite(foundation::ItemSprite(foundation::RoomPictureName(table.ID, table.categoryId)));
  placed->SetOffset();
}

}  // namespace room
