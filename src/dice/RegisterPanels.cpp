/*
 * Makes the dice panels known to the panel registry by type, so each can be opened later by its
 * name; a new dice panel needs its own line here.
 */
#include "dice/RegisterPanels.h"

#include "dice/AddappointAdsPanel.h"
#include "dice/AddappointPanel.h"
#include "dice/DicePanel.h"
#include "dice/DiceStartPanel.h"
#include "dice/LuckyPanel.h"
#include "foundation/panels/PanelRegistry.h"

namespace dice {

void RegisterPanels() {
  foundation::PanelRegistry::Register<DiceStartPanel>();
  foundation::PanelRegistry::Register<LuckyPanel>();
  foundation::PanelRegistry::Register<DicePanel>();
  foundation::PanelRegistry::Register<AddappointAdsPanel>();
  foundation::PanelRegistry::Register<AddappointPanel>();
}

}  // namespace dice
