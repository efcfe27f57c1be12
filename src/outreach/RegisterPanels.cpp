#include "outreach/RegisterPanels.h"

#include "foundation/panels/PanelRegistry.h"
#include "outreach/GMPanel.h"

namespace outreach {

void RegisterPanels() { foundation::PanelRegistry::Register<GMPanel>(); }

}  // namespace outreach
