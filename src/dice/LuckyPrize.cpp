/*
 * Picks a text id for the item's category and puts that kind's name into the announcement
 * sentence.
 */
#include "dice/LuckyPrize.h"

#include "foundation/localization/LanguageManager.h"

namespace dice {

int CategoryTextId(foundation::BigEquipType category) {
  using C = foundation::BigEquipType;
  // Several categories share one text, such as front and back hair; a category without a case of
  // its own counts as an accessory.
  switch (category) {
    case C::FrontHair:
    case C::BackHair: return 10958;
    case C::Eye: return 10959;
    case C::Brow: return 10960;
    case C::Mouth: return 10961;
    case C::Waistcoat:
    case C::Coat: return 10962;
    case C::Trosers: return 10963;
    case C::Skirt: return 10964;
    case C::Dress: return 10965;
    case C::Sock:
    case C::Shoes: return 10966;
    case C::Wing: return 10968;
    default: return 10967;  // face wear, head wear, bags, necklaces: accessories
  }
}

std::string WonText(foundation::BigEquipType category) {
  foundation::LanguageManager& language = foundation::LanguageManager::Instance();
  std::string text = language.Text(kWonTextId);
  const std::string kind = language.Text(CategoryTextId(category));
  // Replaces the first "{0}", three characters long; a translation without the placeholder is
  // returned unchanged, without the kind.
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, kind);
  return text;
}

}  // namespace dice
