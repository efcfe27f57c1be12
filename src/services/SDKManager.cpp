#include "services/SDKManager.h"

#include <memory>
#include <string>

#include "platform/analytics/AnalyticsSdk.h"
#include "platform/core/Log.h"
#include "services/ADS_NullSdk.h"
#include "services/AdsController.h"

namespace services {

void SDKManager::Init(platform::analytics::AnalyticsSdk& analytics) {
  StartAttribution();
  analytics.SetCollectionEnabled(true);
  // Start-up goes on without waiting; analytics stays off if this fails.
  analytics.CheckDependencies([&analytics](platform::analytics::DependencyStatus status) {
    if (status == platform::analytics::DependencyStatus::Available)
      analytics.UseDefaultApp();
    else
      platform::Log::Error("Could not resolve all analytics dependencies: " +
                           std::string(platform::analytics::Name(status)));
  });
  AdsController::Instance().Init(std::make_unique<ADS_NullSdk>());
  InitKesto();
}

// The attribution reporter's object is created here once it exists.
void SDKManager::StartAttribution() {}

// The studio statistics bridge (KestoController) starts here once it exists.
void SDKManager::InitKesto() {}

}  // namespace services
