/*
 * Dresses one item cell wholly in its constructor: the picture comes from the sheet of the item's
 * category, and the cover depends on the won items in WishCache. The cover is set once, so a cell
 * built before a win keeps it until it is built anew.
 */
#include "wheelwish/WishItem.h"

#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "wheelwish/Captions.h"
#include "wheelwish/WishCache.h"

namespace wheelwish {

WishItem::WishItem(platform::Node& node, const foundation::WishItemTable& record) : transform(&node), m_table(record) {
  if (platform::Node* icon = node.Find("dressicon")) showImage = icon->Get<platform::ui::Image>();
  const foundation::PathJsonObject* path =
      foundation::CommonData::Instance().DressPath.Find(int(record.BigEquipTypeID));
  // Only the picture is lost; the cover and its text are still set below.
  if (!path)
    platform::Log::Error("filepath: no category " + std::to_string(int(record.BigEquipTypeID)) + " for wish item " +
                         std::to_string(record.ID) + "; it shows no picture");
  if (showImage && path) showImage->SetSprite(foundation::SheetSprite(path->picName, std::to_string(record.ID)));
  if (platform::Node* mask = node.Find("mask")) mask->SetActive(!IsUnlock());
  SetText(node.Find("mask/Text"), foundation::LanguageManager::Instance().Text(kNotYetId));
}

// Having the key is what counts, not the bool stored under it.
bool WishItem::IsUnlock() const { return WishCache::Instance().UnLockWishDict.contains(m_table.ID); }

}  // namespace wheelwish
