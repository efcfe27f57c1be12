/*
 * Makes the outreach panels known to the registry and tells foundation code which of them to open
 * at two points of its own.
 */
#include "outreach/RegisterPanels.h"

#include "foundation/panels/PanelRegistry.h"
#include "foundation/settings/ParentsCorner.h"
#include "foundation/startup/GameLanuch.h"
#include "outreach/AgePanel.h"
#include "outreach/ContactPanel.h"
#include "outreach/GMPanel.h"
#include "outreach/H5GamePanel.h"
#include "outreach/MatrixPanel.h"
#include "outreach/ParentalGatePanel.h"
#include "outreach/ParentsPanel.h"
#include "outreach/RateAwardPanel.h"
#include "outreach/RatePanel.h"

namespace outreach {

// A panel added to outreach needs its own line here as well as its include.
void RegisterPanels() {
  foundation::PanelRegistry::Register<AgePanel>();
  foundation::PanelRegistry::Register<ContactPanel>();
  foundation::PanelRegistry::Register<GMPanel>();
  foundation::PanelRegistry::Register<H5GamePanel>();
  foundation::PanelRegistry::Register<MatrixPanel>();
  foundation::PanelRegistry::Register<ParentalGatePanel>();
  foundation::PanelRegistry::Register<ParentsPanel>();
  // Foundation receives a panel name, not a type, so it can open the parents' corner without
  // depending on outreach. The reward screen below works the same way.
  foundation::ParentsCorner::screen = ParentsPanel::kName;
  foundation::PanelRegistry::Register<RateAwardPanel>();
  foundation::GameLanuch::rateRewardScreen = RateAwardPanel::kName;
  foundation::PanelRegistry::Register<RatePanel>();
}

}  // namespace outreach
