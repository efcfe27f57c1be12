/*
 * Loads the princess rows into a temporary table and returns a second one holding only those whose
 * file name passes the check.
 */
#include "daily/PrincessTable.h"

#include <string>

#include "foundation/loading/AssetsPath.h"
#include "foundation/tables/TableManager.h"
#include "platform/core/Log.h"

namespace daily {

bool IsPlainBaseName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    // Plain ASCII ranges, so the locale has no say: "anna_2" passes, "anna.2" fails at the dot.
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

PrincessTable LoadPrincessTable() {
  PrincessTable loaded, plain;
  foundation::TableManager::Instance().LoadTable(foundation::AssetsPath::Princess, loaded);
  for (const auto& [id, row] : loaded) {
    if (!IsPlainBaseName(row.Princess)) {
      platform::Log::Error("infanta: princess " + std::to_string(id) + " names the file '" + row.Princess +
                           "', which is not a plain base name; skipped");
      continue;
    }
    // Rows keep their ids, so a skipped row leaves a gap.
    plain.Add(id, row);
  }
  return plain;
}

}  // namespace daily
