/*
 * Keeps a cell's background and the doll in step. The constructor fills the look from the record
 * and routes taps to OnClickItem, which clears the "new" mark and hands the cell to DressItemMgr.
 * The manager then calls back OnSelect, OnDisSelect or ByReplace, and these change both the
 * background and DressRole, while DeleteID changes the background alone.
 */
#include "dressup/DressItem.h"

#include <string>
#include "foundation/loading/Assets.h"
#include "foundation/rewards/NewDressMarks.h"
#include "dressup/DressData.h"
#include "dressup/DressItemMgr.h"
#include "dressup/DressRole.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace dressup {

DressItem::DressItem(platform::Node& cell, const foundation::DressJsonObject& record)
    : transform_(cell.ref()), m_table_(record) {
  SetBackground(false);
  if (auto* button = cell.Get<platform::ui::Button>()) button->AddClickListener([this] { OnClickItem(); });
  if (auto* show = Child("showImage")) {
    if (auto* image = show->Get<platform::ui::Image>()) {
      const auto* path = foundation::CommonData::Instance().DressPath.Find(int(record.BigEquipTypeID));
      platform::Sprite thumb = path ? foundation::SheetSprite(path->picName, std::to_string(record.ID)) : platform::Sprite{};
      if (thumb.valid()) image->SetSprite(std::move(thumb));
    }
  }
  if (record.isShowStore) Lock(false);
  if (auto* ads = Child("ads")) ads->SetActive(false);
  // A won item not yet tried on; its cell lives as long as this object.
  if (auto* mark = cell.Find("new")) mark->SetActive(foundation::IsDressNew(record.ID));
  SetAnimIcon(record.aminType != foundation::AnimType::None);
}

platform::Node* DressItem::Child(const char* name) {
  platform::Node* cell = transform_.get();
  platform::Node* found = cell ? cell->Find(name) : nullptr;
  // Warns only while the cell node still exists. The "new" mark is looked up with Find directly,
  // so a template without it logs nothing.
  if (cell && !found) platform::Log::Warn("DressItem " + std::to_string(m_table_.ID) + ": no child " + name);
  return found;
}

// The argument means visible, not locked: false hides the whole cell, and DressPanel passes true
// for owned ids.
void DressItem::Lock(bool isShow) {
  if (auto* cell = transform_.get()) cell->SetActive(isShow);
}

void DressItem::SetAnimIcon(bool isShow) {
  if (auto* anim = Child("anim")) anim->SetActive(isShow);
}

void DressItem::OnClickItem() {
  if (platform::Node* cell = transform_.get())
    if (platform::Node* mark = cell->Find("new"); mark && mark->activeSelf()) {
      mark->SetActive(false);
      foundation::ClearDressNew(m_table_.ID);
    }
  DressItemMgr::Instance().OnClickDressItem(this);
}

void DressItem::OnSelect() {
  SetBackground(true);
  // Without a doll the background still changes, so the cell can read as selected with nothing
  // drawn.
  if (auto* role = DressRole::_instance) role->CreateItem(m_table_.ID);
}

void DressItem::OnDisSelect() {
  SetBackground(false);
  if (auto* role = DressRole::_instance) role->RemoveItem(m_table_.ID);
}

void DressItem::ByReplace() { OnDisSelect(); }

void DressItem::DeleteID(bool isSelect) { SetBackground(isSelect); }

void DressItem::SetBackground(bool isSelect) {
  // Set before the image checks, so selected() stays right when the cell has no image or the
  // sprite fails to load.
  selected_ = isSelect;
  platform::Node* cell = transform_.get();
  auto* image = cell ? cell->Get<platform::ui::Image>() : nullptr;
  if (!image) return;
  platform::Sprite sprite = foundation::SheetSprite(DressData::CommonAssetsBundle, isSelect ? "dressItemSelect" : "dressItemUnSelect");
  if (sprite.valid()) image->SetSprite(std::move(sprite));
}

}  // namespace dressup
