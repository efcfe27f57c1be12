/*
 * Builds one suit row in its constructor: each listed id is looked up, given a cell under the
 * grid, and counted if that cell says it is unlocked. The title comes last because it needs the
 * finished count.
 */
#include "wheelwish/WishVerticalItem.h"

#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "wheelwish/Captions.h"

namespace wheelwish {

WishVerticalItem::WishVerticalItem(platform::Node& node, const foundation::WishSuitTable& suit)
    : transform(&node), createTransform(node.Find("Grid")), m_table(suit) {
  const foundation::CommonData& data = foundation::CommonData::Instance();
  int won = 0;
  for (int id : suit.group.suitId) {
    const foundation::WishItemTable* record = data.WishItemTable.Find(id);
    if (!record) {
      platform::Log::Error("wish: suit " + std::to_string(suit.ID) + " lists item " + std::to_string(id) +
                           ", which is not a wish item");
      continue;
    }
    // Without a grid no cells are made, but the loop goes on so that unknown ids are still logged
    // and the title is still written.
    if (!createTransform) continue;
    platform::Node* cell =
        foundation::InstantiateTemplate(record->rareList == 1 ? kRareItemTemplate : kItemTemplate, *createTransform);
    if (!cell) continue;
    items.emplace_back(*cell, *record);
    if (items.back().IsUnlock()) ++won;
  }
  // Chinese sets brackets without a space; English needs one.
  const char* open = foundation::LanguageManager::Instance().IsChinese() ? "(" : " (";
  // The total is the length of the suit's list, including ids skipped above: two unlocked cells
  // from a list of five give "(2/5)".
  const std::string progress = open + std::to_string(won) + "/" + std::to_string(suit.group.suitId.size()) + ")";
  SetText(node.Find("title"), foundation::LanguageManager::Instance().Text(suit.name) + progress);
}

}  // namespace wheelwish
