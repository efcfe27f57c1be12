/*
 * Builds the reward announcements by putting a name into a language text. Every sentence comes
 * from LanguageManager, so the language must be set up first; dress items also need the dress
 * table for their names.
 */
#include "foundation/localization/WonText.h"

#include "foundation/localization/LanguageManager.h"
#include "foundation/localization/TextFormat.h"
#include "foundation/tables/CommonData.h"

namespace foundation {

int CategoryTextId(BigEquipType category) {
  using C = BigEquipType;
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

std::string WonDressText(int itemId, BigEquipType category) {
  LanguageManager& language = LanguageManager::Instance();
  const DressJsonObject* item = CommonData::Instance().DressTableData.Find(itemId);
  // An item missing from the table and one whose namelang is 0 both fall back to the kind: a
  // nameless Coat reads text 10962.
  const int name = item && item->namelang != 0 ? item->namelang : CategoryTextId(category);
  return FormatText(language.Text(kWonDressTextId), {language.Text(name)});
}

std::string WonRoomText() { return LanguageManager::Instance().Text(kWonRoomTextId); }

// The name goes in as given, unlike a dress item's, which is looked up by id.
std::string WonDollText(std::string_view name) {
  return FormatText(LanguageManager::Instance().Text(kWonDollTextId), {std::string(name)});
}

}  // namespace foundation
