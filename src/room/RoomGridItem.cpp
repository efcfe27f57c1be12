/*
 * Fills a catalogue cell with its table row's picture and turns a tap into a room change. A tap on
 * a decoration, bubble or word first takes a copy from RoomData and then passes the cell to
 * RoomItemMgr, which builds the item; a refused copy ends in a toast.
 */
#include "room/RoomGridItem.h"

#include <string>

#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "foundation/tables/CommonData.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/RoomPictureName.h"
#include "room/RoomData.h"
#include "room/RoomItemMgr.h"

namespace room {

RoomGridItem::RoomGridItem(platform::Node& transform, const foundation::RoomJsonObject& table)
    : transform_(transform), m_table_(table) {
  if (auto* button = transform.Get<platform::ui::Button>()) button->AddClickListener([this] { OnClickItem(); });
  auto* show = transform.Find("showImage");
  auto* image = show ? show->Get<platform::ui::Image>() : nullptr;
  const auto* path = foundation::CommonData::Instance().RoomPath.Find(int(table.categoryId));
  if (image && path) image->SetSprite(foundation::SheetSprite(path->picName, foundation::RoomPictureName(table.ID, table.categoryId)));
  // Lock hands its argument to SetActive, so a row with isShow true starts hidden and one with
  // isShow false starts visible.
  Lock(!table.isShow);
}

void RoomGridItem::Lock(bool isShow) { transform_.SetActive(isShow); }

void RoomGridItem::OnClickItem() {
  using foundation::RoomMoveType;
  RoomMoveType type = m_table_.categoryId;
  // Only what becomes a room item takes a copy; a background just replaces
  // the current one.
  bool places = type == RoomMoveType::Decorate || type == RoomMoveType::Chat || type == RoomMoveType::Word;
  // The || skips CreateRoomItem for a background, so no copy is taken there.
  if (!places || RoomData::CreateRoomItem(m_table_.ID))
    RoomItemMgr::Instance().OnClickRoomItem(*this);
  else
    foundation::PanelController::Instance().Open("Toast", {foundation::ToastType::LangID, kLimitText});
}

}  // namespace room
