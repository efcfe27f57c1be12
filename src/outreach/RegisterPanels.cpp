/*
 * Puts GMPanel and ParentsPanel into the panel registry, so that they can be opened by class name.
 */
#include "outreach/RegisterPanels.h"

#include "foundation/panels/PanelRegistry.h"
#include "outreach/GMPanel.h"
#include "outreach/ParentsPanel.h"

namespace outreach {

void RegisterPanels() {
  foundation::PanelRegistry::Register<GMPanel>();
  foundation::PanelRegistry::Register<ParentsPanel>();
}

}  // namespace outreach
