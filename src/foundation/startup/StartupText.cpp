/*
 * Resolves one text by opening the table bundle itself and preparing the shared singletons in
 * sequence. The parents' settings must be loaded before the language is chosen from them, and the
 * table source set before a table is loaded.
 */
#include "foundation/startup/StartupText.h"

#include <memory>

#include "foundation/localization/LanguageManager.h"
#include "foundation/settings/ParentSettings.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/TableManager.h"
#include "platform/Engine.h"
#include "platform/bundle/Bundle.h"

namespace foundation {

std::string StartupText(platform::Engine& engine, int id) {
  std::shared_ptr<platform::Bundle> tables = platform::Bundle::Open(engine.paths().streamingAssets + "/thumb/table.bytes");
  // Leaves before any singleton is touched; id 42 comes back as "42".
  if (!tables) return std::to_string(id);
  PrefsData::Instance().Bind(engine.store());
  ParentSettings::Instance().Load(engine, engine.locale().language);
  // The lambda's own shared_ptr keeps the bundle open after this function returns.
  TableManager::Instance().SetSource([tables](std::string_view name) { return tables->ReadText(name); });
  TableManager::Instance().LoadTable("default_language", CommonData::Instance().LanguageTable);
  LanguageManager::Instance().Init(ParentSettings::Instance().ShownLanguage());
  return LanguageManager::Instance().Text(id);
}

}  // namespace foundation
