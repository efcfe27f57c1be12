/*
 * Fills the shared tables through TableManager and reads required integers from the loaded
 * "global" table. InitCommonTable has to run before GlobalInt, which otherwise finds no entry and
 * throws. LanguageData is not among the tables loaded here.
 */
#include "foundation/tables/CommonData.h"

#include <algorithm>

#include "foundation/core/FormatError.h"
#include "foundation/tables/GlobalParams.h"
#include "foundation/tables/TableManager.h"
#include "platform/core/Error.h"

namespace foundation {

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

int CommonData::GlobalInt(std::string_view stringID) const {
  std::string key(stringID);
  const GlobalJsonObject* entry = GlobalTable.Find(key);
  if (!entry) throw platform::Error("global: no entry \"" + key + "\"");
  // Spaces around the number are accepted, so " 5 " gives 5, while "5s" or an empty text raises
  // the FormatError below.
  std::optional<int> value = GlobalIntValue(*entry);
  if (!value) throw FormatError("global: \"" + key + "\" is not an integer: \"" + entry->param1 + "\"");
  return *value;
}

}  // namespace foundation
