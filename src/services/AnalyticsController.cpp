/*
 * Keeps the first non-null service, stored before its InitAnalytics runs; a later one is dropped.
 */
#include "services/AnalyticsController.h"

namespace services {

void AnalyticsController::InitAnalytics(std::unique_ptr<IAnalytics> analytics) {
  if (analyticsInstance_ || !analytics) return;
  analyticsInstance_ = std::move(analytics);
  analyticsInstance_->InitAnalytics();
}

}  // namespace services
