/*
 * Loads the text table of the device's language into CommonData, fills its gaps from the English
 * table, and answers text look-ups and picture choices from the outcome. Init comes before any
 * Text call, because Text reads only the merged table. Ids found in neither table are kept in
 * missing_, which limits each to one log line.
 */
#include "foundation/localization/LanguageManager.h"

#include "foundation/tables/CommonData.h"
#include "foundation/tables/TableManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace foundation {

namespace {
int RowOf(platform::SystemLanguage language) { return static_cast<int>(language) + 1; }
}  // namespace

void LanguageManager::Init(platform::SystemLanguage systemLanguage) {
  systemLanguage_ = systemLanguage;
  CommonData& common = CommonData::Instance();
  const LanguageInfoJsonObject* row = common.LanguageTable.Find(RowOf(systemLanguage));
  if (!row) {
    platform::Log::Warn("default_language: no row " + std::to_string(RowOf(systemLanguage)) + ", using English");
    row = common.LanguageTable.Find(RowOf(platform::SystemLanguage::English));
  }
  if (!row) {
    platform::Log::Error("default_language: no English row");
    return;
  }
  // Emptied before loading, so that texts of an earlier Init cannot pass for the new language's
  // own and block the English fill-in below.
  common.LanguageData.Clear();
  tableName_ = row->jsonName;
  TableManager::Instance().LoadTable(row->jsonName, common.LanguageData);
  // An id the player's table lacks reads the English text rather than the id.
  const LanguageInfoJsonObject* english = common.LanguageTable.Find(RowOf(platform::SystemLanguage::English));
  // When the player's table is the English one, a second load could fill no gap.
  if (!english || english->jsonName == row->jsonName) return;
  Table<int, LanguageJsonObject> fallback;
  TableManager::Instance().LoadTable(english->jsonName, fallback);
  for (auto& [id, entry] : fallback)
    if (!common.LanguageData.Contains(id)) common.LanguageData.Add(id, std::move(entry));
}

const std::string& LanguageManager::Text(int id) {
  if (const LanguageJsonObject* entry = CommonData::Instance().LanguageData.Find(id)) return entry->text;
  // The map keeps its entries in place as it grows, so the returned reference stays valid when
  // other missing ids are added.
  auto [it, added] = missing_.emplace(id, std::to_string(id));
  if (added) platform::Log::Error("No language text with id " + it->second);
  return it->second;
}

bool LanguageManager::IsChinese(platform::SystemLanguage language) {
  using platform::SystemLanguage;
  return language == SystemLanguage::ChineseSimplified || language == SystemLanguage::Chinese ||
         language == SystemLanguage::ChineseTraditional;
}

void LanguageManager::SelectLanguageNode(platform::Node& parent) const { SelectLanguageNode(parent, systemLanguage_); }

void LanguageManager::SelectLanguageNode(platform::Node& parent, platform::SystemLanguage language) {
  bool chinese = IsChinese(language);
  for (const char* name : {"cn", "en"}) {
    platform::Node* version = parent.Find(name);
    if (!version) {
      platform::Log::Warn("No node " + parent.Path() + "/" + name);
      continue;
    }
    // True for "cn" and false for "en", compared with the wanted language: for Chinese "cn" is
    // shown and "en" hidden, otherwise the reverse.
    version->SetActive((name[0] == 'c') == chinese);
  }
}

}  // namespace foundation
