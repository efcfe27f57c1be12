/*
 * Connects the dice panels to the foundation layer, which opens them by name.
 */
#include "dice/RegisterPanels.h"

#include "dice/AddappointAdsPanel.h"
#include "dice/AddappointPanel.h"
#include "dice/DicePanel.h"
#include "dice/DiceStartPanel.h"
#include "dice/LuckyPanel.h"
#include "foundation/backup/BackupActions.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/startup/GameLanuch.h"

namespace dice {

void RegisterPanels() {
  foundation::PanelRegistry::Register<DiceStartPanel>();
  // The launcher receives only the name, so the panel must be registered under the same kName.
  foundation::GameLanuch::titleScreen = DiceStartPanel::kName;
  foundation::PanelRegistry::Register<LuckyPanel>();
  foundation::PanelRegistry::Register<DicePanel>();
  // DicePanel has to be closed before an import, or its closing write could overwrite the imported
  // progress.
  foundation::BackupActions::CloseBeforeImport(DicePanel::kName);  // it writes progress as it closes
  foundation::PanelRegistry::Register<AddappointAdsPanel>();
  foundation::PanelRegistry::Register<AddappointPanel>();
}

}  // namespace dice
