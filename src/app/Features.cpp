/*
 * Joins the features to the game at start-up: it registers their layout components and panels, and
 * fills the static hooks through which they reach adverts and analytics. The features call their
 * own hooks and need not know the services; only the lambdas here name them. Each lambda looks its
 * service up at the moment of the call, so registration may run before the services exist, and a
 * call made without one does nothing.
 */
#include "app/Features.h"

#include <functional>
#include <string>
#include <utility>

#include "collection/BookPanel.h"
#include "collection/RegisterBookPanels.h"
#include "collection/RegisterRewardPanels.h"
#include "daily/PrincessServices.h"
#include "daily/RegisterDailyPanels.h"
#include "daily/RegisterGiftPanels.h"
#include "dice/RegisterPanels.h"
#include "dressup/DressPanel.h"
#include "dressup/Registration.h"
#include "foundation/analytics/AnalyticsPort.h"
#include "outreach/RegisterPanels.h"
#include "platform/ui/Gradient.h"
#include "room/Registration.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"
#include "wheelwish/RegisterRewardPanels.h"
#include "wheelwish/RegisterWheelWishPanels.h"
#include "wheelwish/WheelWishServices.h"

namespace app {

// The registry takes the component types, while the panel calls take no argument. The hooks are
// static members, so a second call would overwrite them with the same lambdas.
void RegisterFeatures(platform::ComponentRegistry& registry) {
  platform::ui::Gradient::Register(registry);
  dressup::RegisterComponents(registry);
  dressup::RegisterPanels();
  dressup::DressPanel::ShowInterstitialAd = [] {
    if (services::AdsManager::_instance) services::AdsManager::_instance->ShowInterstitialAd();
  };
  collection::RegisterBookPanels();
  // With no ads manager the callback is dropped without being called, so no reward follows from an
  // advert that was not shown.
  collection::BookPanel::ShowRewardAd = [](std::function<void()> watched) {
    if (services::AdsManager::_instance) services::AdsManager::_instance->ShowRewardAd(std::move(watched));
  };
  collection::BookPanel::ShowInterstitialAd = [] {
    if (services::AdsManager::_instance) services::AdsManager::_instance->ShowInterstitialAd();
  };
  daily::RegisterDailyPanels();
  dice::RegisterPanels();
  collection::RegisterRewardPanels();
  wheelwish::RegisterRewardPanels();
  outreach::RegisterPanels();
  room::RegisterPanels();
  room::RegisterComponents(registry);
  daily::RegisterGiftPanels();
  daily::PrincessServices::ShowInterstitialAd = [] {
    if (services::AdsManager::_instance) services::AdsManager::_instance->ShowInterstitialAd();
  };
  wheelwish::RegisterWheelWishComponents(registry);
  wheelwish::RegisterWheelWishPanels();
  wheelwish::WheelWishServices::ShowRewardAd = [](std::function<void()> earned) {
    if (services::AdsManager::_instance) services::AdsManager::_instance->ShowRewardAd(std::move(earned));
  };
  wheelwish::WheelWishServices::ShowInterstitialAd = [] {
    if (services::AdsManager::_instance) services::AdsManager::_instance->ShowInterstitialAd();
  };
  // An event sent while there is no analytics instance is lost, not kept for later.
  foundation::AnalyticsPort::Bind([](const std::string& eventId, const foundation::AnalyticsParams& params) {
    if (auto* analytics = services::AnalyticsController::Instance().analyticsInstance())
      analytics->OnNewEvent(eventId, params);
  });
}

}  // namespace app
