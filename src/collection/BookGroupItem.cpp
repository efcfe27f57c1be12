/*
 * Makes an existing node into a tab that remembers its resting look and, when tapped, becomes the
 * selected one. Tabs and suit cells meet in BookCells: selecting resets every registered tab, then
 * switches each registered cell on or off by its theme. Cells added after a selection are
 * untouched until the next one.
 */
#include "collection/BookGroupItem.h"

#include "collection/BookCells.h"
#include "collection/BookItem.h"
#include "foundation/localization/LanguageManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace collection {

BookGroupItem::BookGroupItem(platform::Node& transform, int typeID, int LangeuageID)
    : transform_(transform.ref()), typeID_(typeID) {
  image = transform.Get<platform::ui::Image>();
  if (image) unSelectSprite = image->sprite();
  if (platform::Node* look = transform.Find("Image"))
    if (auto* selectedImage = look->Get<platform::ui::Image>()) SelectSprite = selectedImage->sprite();
  // Position and sprite as found here become the resting look, so the tab must be built before
  // anything raises it.
  oldPos = transform.rect().anchoredPosition();
  if (platform::Node* caption = transform.Find("Text"))
    if (auto* text = caption->Get<platform::ui::Text>())
      text->SetText(foundation::LanguageManager::Instance().Text(LangeuageID));
  if (auto* button = transform.Get<platform::ui::Button>()) button->AddClickListener([this] { Select(); });
  BookCells::Instance().BookGroupButtonArr[typeID] = this;
}

void BookGroupItem::DisShow() {
  selected_ = false;
  if (platform::Node* tab = transform_.get()) tab->rect().SetAnchoredPosition(oldPos);
  if (image) image->SetSprite(unSelectSprite);
}

void BookGroupItem::Select() {
  BookCells& cells = BookCells::Instance();
  for (auto& [type, tab] : cells.BookGroupButtonArr) tab->DisShow();
  selected_ = true;
  if (image) image->SetSprite(SelectSprite);
  // The raise is measured from oldPos, not the current position, so repeated taps do not add up: a
  // resting y of 20 gives 25 each time.
  if (platform::Node* tab = transform_.get()) tab->rect().SetAnchoredPosition({oldPos.x, oldPos.y + kRaise});
  for (auto& [type, items] : cells.BookDict)
    for (BookItem* item : items)
      if (platform::Node* cell = item->transform()) cell->SetActive(type == typeID_);
}

}  // namespace collection
