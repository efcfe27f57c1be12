/*
 * Names a room item's picture, adding the language suffix for word stickers only; until
 * LanguageManager has picked a table, its default gives "_en", as in "15001_en".
 */
#include "foundation/localization/RoomPictureName.h"

#include <string_view>

#include "foundation/localization/LanguageManager.h"

namespace foundation {

std::string RoomPictureName(int id, RoomMoveType type) {
  if (type != RoomMoveType::Word) return std::to_string(id);
  constexpr std::string_view kPrefix = "language_";
  std::string_view table = LanguageManager::Instance().TableName();
  if (table.starts_with(kPrefix)) table.remove_prefix(kPrefix.size());
  return std::to_string(id) + "_" + std::string(table);
}

}  // namespace foundation
