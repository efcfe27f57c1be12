/*
 * Drives one category tab: construction finds its images and plain sprite name and wires the tap,
 * SetActive switches both images between chosen and plain, and a tap hands the category to
 * RoomData.
 */
#include "room/RoomHorizontalItem.h"

#include "foundation/tables/CommonData.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "foundation/loading/Assets.h"
#include "room/RoomData.h"

namespace room {

RoomHorizontalItem::RoomHorizontalItem(platform::Node& transform, foundation::RoomMoveType type)
    : bigEquipType(type), bg_(transform.Get<platform::ui::Image>()) {
  if (auto* icon = transform.Find("Image")) Show_ = icon->Get<platform::ui::Image>();
  if (auto* ad = transform.Find("ads")) ad->SetActive(false);
  // Must run before SetActive(false) below, which builds the icon's sprite name from picName_;
  // with no table row the name stays empty.
  if (const auto* path = foundation::CommonData::Instance().RoomPath.Find(int(type))) picName_ = path->picName;
  if (auto* button = transform.Get<platform::ui::Button>()) button->AddClickListener([this] { OnClickItem(); });
  SetActive(false);
}

void RoomHorizontalItem::SetActive(bool isActive) {
  if (bg_) bg_->SetEnabled(isActive);
  if (Show_) Show_->SetSprite(foundation::SheetSprite("roomcommon", isActive ? picName_ + "select" : picName_));
}

void RoomHorizontalItem::OnClickItem() { RoomData::Instance().OpenGroup(bigEquipType); }

}  // namespace room
