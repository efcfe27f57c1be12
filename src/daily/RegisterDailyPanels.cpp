/*
 * Registers each panel class by its type, so that a later Open by name, such as "DetailsPanel"
 * from the collection window, can find it; call it before such an Open.
 */
#include "daily/RegisterDailyPanels.h"

#include "daily/CollectTextPanel.h"
#include "daily/DetailsPanel.h"
#include "daily/SigninPanel.h"
#include "daily/TaskPanel.h"
#include "daily/WordRewardPanel.h"
#include "foundation/panels/PanelRegistry.h"

namespace daily {

void RegisterDailyPanels() {
  foundation::PanelRegistry::Register<SigninPanel>();
  foundation::PanelRegistry::Register<TaskPanel>();
  foundation::PanelRegistry::Register<CollectTextPanel>();
  foundation::PanelRegistry::Register<WordRewardPanel>();
  foundation::PanelRegistry::Register<DetailsPanel>();
}

}  // namespace daily
