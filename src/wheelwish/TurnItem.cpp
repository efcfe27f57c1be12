/*
 * Puts one table row on its wheel segment: the constructor copies the row and finds the picture
 * node, then Init sets the sprite, the rare mark and the label, skipping a missing picture.
 */
#include "wheelwish/TurnItem.h"

#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "wheelwish/Captions.h"
#include "foundation/localization/TextFormat.h"

namespace wheelwish {

TurnItem::TurnItem(platform::Node& node, const foundation::TurnTable& record) : m_table(record), transform(&node) {
  if (platform::Node* image = node.Find("showImage")) showImage = image->Get<platform::ui::Image>();
}

std::string TurnItem::Label(const foundation::TurnTable& record) {
  if (record.type == foundation::TurnType::Gold) return foundation::AmountText(record.param);
  return foundation::LanguageManager::Instance().Text(record.desc);
}

void TurnItem::Init() {
  if (showImage) showImage->SetSprite(foundation::SheetSprite(kSheet, m_table.pic));
  // Set both ways, so a mark left visible in the layout is hidden on segments that are not rare.
  if (platform::Node* rare = transform->Find("Image")) rare->SetActive(m_table.type == foundation::TurnType::Rare);
  SetText(transform->Find("Text"), Label(m_table));
}

}  // namespace wheelwish
