/*
 * Switches the open category when a tab is tapped. DressData's currentOpenGroup is the one record
 * of what is open: OnClickItem hides that category's list and highlight, stores its own category
 * there and then shows its own pair. The constructor leaves the tab unlit, so the code that builds
 * the tabs has to light the starting one.
 */
#include "dressup/DressHorizontalItem.h"

#include "dressup/ColorPanel.h"
#include "foundation/loading/Assets.h"
#include "dressup/DressData.h"
#include "dressup/DressPanel.h"
#include "dressup/DressVerticalItem.h"
#include "foundation/tables/CommonData.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace dressup {

using foundation::BigEquipType;

DressHorizontalItem::DressHorizontalItem(platform::Node& tab, BigEquipType category)
    : transform_(tab.ref()), bigEquipType_(category) {
  if (auto* icon = tab.Find("Image"); icon && icon->Get<platform::ui::Image>()) {
    const auto* path = foundation::CommonData::Instance().DressPath.Find(int(category));
    platform::Sprite sprite = path ? foundation::SheetSprite(DressData::CommonAssetsBundle, path->picName) : platform::Sprite{};
    if (sprite.valid()) icon->Get<platform::ui::Image>()->SetSprite(std::move(sprite));
  }
  if (auto* ad = tab.Find("ads")) ad->SetActive(false);
  // The listener holds a raw this, so the object must stay at one address for as long as the
  // button can be tapped.
  if (auto* button = tab.Get<platform::ui::Button>()) button->AddClickListener([this] { OnClickItem(); });
  SetBGActive(false);
}

void DressHorizontalItem::OnClickItem() {
  auto& data = DressData::Instance();
  if (data.currentOpenGroup == bigEquipType_) return;
  if (auto it = data.DressVerticalGroup.find(data.currentOpenGroup); it != data.DressVerticalGroup.end())
    it->second->SetCanvasActive(false);
  if (auto it = data.DressHorizontal.find(data.currentOpenGroup); it != data.DressHorizontal.end())
    it->second->SetBGActive(false);
  // Stored after the two lookups above, which still need the old category to find what to hide.
  data.currentOpenGroup = bigEquipType_;
  if (auto it = data.DressVerticalGroup.find(bigEquipType_); it != data.DressVerticalGroup.end())
    it->second->SetCanvasActive(true);
  SetBGActive(true);
  bool hair = bigEquipType_ == BigEquipType::FrontHair || bigEquipType_ == BigEquipType::BackHair;
  if (ColorPanel::_instance)
    ColorPanel::_instance->Show(hair);
  else if (DressPanel::DeleteIcon)
    DressPanel::DeleteIcon->SetActive(!hair);
}

void DressHorizontalItem::SetBGActive(bool isActive) {
  platform::Node* tab = transform_.get();
  if (auto* bg = tab ? tab->Get<platform::ui::Image>() : nullptr) bg->SetEnabled(isActive);
}

}  // namespace dressup
