/*
 * Answers the dependency check through a routine on the scene's root, and stops a waiting check
 * when a new one starts or the SDK is destroyed.
 */
#include "platform/analytics/DesktopAnalyticsSdk.h"

#include "platform/Engine.h"

namespace platform::analytics {

DesktopAnalyticsSdk::~DesktopAnalyticsSdk() { check_.Stop(); }

void DesktopAnalyticsSdk::CheckDependencies(std::function<void(DependencyStatus)> done) {
  check_.Stop();
  check_ = engine_.routines().Invoke(
      engine_.scene().root(), [done = std::move(done)] { done(DependencyStatus::Available); }, 0);
}

}  // namespace platform::analytics
