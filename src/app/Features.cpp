#include "app/Features.h"

#include "dice/RegisterPanels.h"
#include "dressup/DressPanel.h"
#include "dressup/Registration.h"
#include "outreach/RegisterPanels.h"
#include "platform/ui/Gradient.h"
#include "room/Registration.h"
#include "services/AdsManager.h"

namespace app {

void RegisterFeatures(platform::ComponentRegistry& registry) {
  platform::ui::Gradient::Register(registry);
  dressup::RegisterComponents(registry);
  dressup::RegisterPanels();
  dressup::DressPanel::ShowInterstitialAd = [] {
    if (services::AdsManager::_instance) services::AdsManager::_instance->ShowInterstitialAd();
  };
  dice::RegisterPanels();
  outreach::RegisterPanels();
  room::RegisterPanels();
}

}  // namespace app
