/*
 * Makes TurnRewardPanel known to PanelRegistry, because the wheel opens it by name, not by type.
 */
#include "wheelwish/RegisterRewardPanels.h"

#include "foundation/panels/PanelRegistry.h"
#include "wheelwish/TurnRewardPanel.h"

namespace wheelwish {

void RegisterRewardPanels() { foundation::PanelRegistry::Register<TurnRewardPanel>(); }

}  // namespace wheelwish
