/*
 * Adds each feature's components and panels in one fixed sequence. Component registrations receive
 * the registry passed in, while the panel registrations take no argument and so keep their panels
 * elsewhere. GameRoot::StartGame passes this function to each game it builds, including the one
 * built after a restored backup.
 */
#include "app/Features.h"

#include "collection/RegisterBookPanels.h"
#include "collection/RegisterRewardPanels.h"
#include "daily/RegisterDailyPanels.h"
#include "daily/RegisterGiftPanels.h"
#include "dice/RegisterPanels.h"
#include "dressup/Registration.h"
#include "outreach/RegisterPanels.h"
#include "platform/ui/Gradient.h"
#include "room/Registration.h"
#include "wheelwish/RegisterRewardPanels.h"
#include "wheelwish/RegisterWheelWishPanels.h"

namespace app {

void RegisterFeatures(platform::ComponentRegistry& registry) {
  platform::ui::Gradient::Register(registry);
  dressup::RegisterComponents(registry);
  dressup::RegisterPanels();
  collection::RegisterBookPanels();
  daily::RegisterDailyPanels();
  dice::RegisterPanels();
  collection::RegisterRewardPanels();
  wheelwish::RegisterRewardPanels();
  outreach::RegisterPanels();
  room::RegisterPanels();
  room::RegisterComponents(registry);
  daily::RegisterGiftPanels();
  wheelwish::RegisterWheelWishComponents(registry);
  wheelwish::RegisterWheelWishPanels();
}

}  // namespace app
