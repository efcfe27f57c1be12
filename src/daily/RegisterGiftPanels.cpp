/*
 * Registers the panels by type; this must come before one quiz panel opens the next by name, as
 * ResultPrincessPanel does with the reward panel.
 */
#include "daily/RegisterGiftPanels.h"

#include "daily/AirPanel.h"
#include "daily/PrincessRewarPanel.h"
#include "daily/ResultPrincessPanel.h"
#include "daily/TestPrincessPanel.h"
#include "foundation/panels/PanelRegistry.h"

namespace daily {

void RegisterGiftPanels() {
  foundation::PanelRegistry::Register<AirPanel>();
  foundation::PanelRegistry::Register<TestPrincessPanel>();
  foundation::PanelRegistry::Register<ResultPrincessPanel>();
  foundation::PanelRegistry::Register<PrincessRewarPanel>();
}

}  // namespace daily
