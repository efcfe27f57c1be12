/*
 * Brings up the platform services in a fixed order: the SDK timer, attribution, analytics,
 * adverts, then statistics. The services struct is taken by value, and its owned parts are moved
 * on to the facades that keep them. A null host stops the timer, attribution and statistics, while
 * analytics and adverts still start.
 */
#include "services/SDKManager.h"

#include <string>

#include "platform/analytics/AnalyticsSdk.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "services/ADS_NullSdk.h"
#include "services/AdsController.h"
#include "services/AnalyticsController.h"
#include "services/Kesto/KestoController.h"
#include "services/TovSDK/SDKTimer.h"

namespace services {

void SDKManager::Init(platform::analytics::AnalyticsSdk& analytics, SDKServices services) {
  if (!services.host) {
    platform::Log::Error("The platform services need a host node; attribution and statistics stay off");
  } else {
    // The timer comes first because KestoController::Init, reached through InitKesto at the end,
    // needs it to exist.
    TovSDK::SDKTimer::Init(*services.host);
  }
  StartAttribution(services);
  analytics.SetCollectionEnabled(true);
  // Start-up goes on without waiting; analytics stays off if this fails.
  analytics.CheckDependencies([&analytics](platform::analytics::DependencyStatus status) {
    // The answer may come after Init has returned, so the lambda holds only the SDK reference and
    // none of this call's locals.
    if (status == platform::analytics::DependencyStatus::Available)
      analytics.UseDefaultApp();
    else
      platform::Log::Error("Could not resolve all analytics dependencies: " +
                           std::string(platform::analytics::Name(status)));
  });
  // The desktop has a real analytics service, so the facade is not left empty.
  AnalyticsController::Instance().InitAnalytics(std::move(services.analytics));
  AdsController::Instance().Init(std::make_unique<ADS_NullSdk>());
  InitKesto(services);
}

void SDKManager::StartAttribution(SDKServices& services) {
  if (!services.host || !services.attribution) return;
  services.host->AddChild("AttribInit")->Add<AttribInit>(*services.attribution, services.attributionSettings);
}

void SDKManager::InitKesto(SDKServices& services) {
  if (!services.host) return;
  platform::Log::Info("初始化Kesto");
  // The base bridge takes the place of a null one, so the controller is handed a bridge in both
  // cases.
  KestoController::Init(services.stats ? std::move(services.stats) : std::make_unique<KestoPlatformBase>());
}

}  // namespace services
