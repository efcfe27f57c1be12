/*
 * Fills the shared tables through TableManager and owns the progress record, which is created on
 * first request. Init loads the tables before it initialises that record, so an exception from a
 * table load leaves the record uninitialised. GlobalInt reads the loaded global table and throws
 * on a missing or non-integer entry rather than substituting a default.
 */
#include "foundation/tables/CommonData.h"

#include <algorithm>
#include <charconv>

#include "foundation/core/FormatError.h"
#include "foundation/progress/GameData.h"
#include "foundation/tables/TableManager.h"
#include "platform/core/Error.h"

namespace foundation {

CommonData::CommonData() = default;
CommonData::~CommonData() = default;

void CommonData::Init() {
  InitCommonTable();
  GameData().Init();
}

void CommonData::InitCommonTable() {
  TableManager& tables = TableManager::Instance();
  tables.LoadTable("deploy_dressup", DressTableData);
  tables.LoadTable("global", GlobalTable);
  tables.LoadTable("filepath", DressPath);
  tables.LoadTable("roomfilepath", RoomPath);
  tables.LoadTable("total_color", BodyColor);
  tables.LoadTable("deploy_shopsuit", SuitTable);
  tables.LoadTable("deploy_book", BookTable);
  tables.LoadTable("signin", SigninTypeTable);
  tables.LoadTable("default_language", LanguageTable);
  tables.LoadTable("wish", WishItemTable);
  tables.LoadTable("wishrewards", WishSuitTable);
  tables.LoadTable("task", CollectTextTable);
}

GameData& CommonData::GameData() {
  // The qualified name is needed because the method GameData hides the class of that name here.
  if (!gameData_) gameData_ = std::make_unique<foundation::GameData>();
  return *gameData_;
}

int CommonData::GlobalInt(std::string_view stringID) const {
  std::string key(stringID);
  const GlobalJsonObject* entry = GlobalTable.Find(key);
  if (!entry) throw platform::Error("global: no entry \"" + key + "\"");
  std::string_view text = entry->param1;
  // A text of spaces only finds no position, and min then removes it all. The next line removes
  // nothing more, and the empty check below rejects it. " 12 " becomes "12".
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw FormatError("global: \"" + key + "\" is not an integer: \"" + entry->param1 + "\"");
  }
  return value;
}

}  // namespace foundation
