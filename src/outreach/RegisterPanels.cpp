#include "outreach/RegisterPanels.h"

#include "foundation/panels/PanelRegistry.h"
#include "outreach/ContactPanel.h"
#include "outreach/GMPanel.h"
#include "outreach/ParentalGatePanel.h"

namespace outreach {

void RegisterPanels() {
  foundation::PanelRegistry::Register<ContactPanel>();
  foundation::PanelRegistry::Register<GMPanel>();
  foundation::PanelRegistry::Register<ParentalGatePanel>();
}

}  // namespace outreach
