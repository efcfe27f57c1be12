/*
 * Components go into the registry the caller passes in, while panels go into PanelRegistry through
 * static calls, so the two functions do not depend on each other.
 */
#include "wheelwish/RegisterWheelWishPanels.h"

#include "foundation/panels/PanelRegistry.h"
#include "wheelwish/Plate.h"
#include "wheelwish/TurnPanel.h"
#include "wheelwish/WishDetailsPanel.h"
#include "wheelwish/WishPanel.h"
#include "wheelwish/WishRewardPanel.h"

namespace wheelwish {

void RegisterWheelWishComponents(platform::ComponentRegistry& registry) { Plate::Register(registry); }

// TurnRewardPanel, which the wheel opens after most kinds of payout, is added by
// RegisterRewardPanels, so the wheel needs that call too.
void RegisterWheelWishPanels() {
  foundation::PanelRegistry::Register<TurnPanel>();
  foundation::PanelRegistry::Register<WishPanel>();
  foundation::PanelRegistry::Register<WishDetailsPanel>();
  foundation::PanelRegistry::Register<WishRewardPanel>();
}

}  // namespace wheelwish
