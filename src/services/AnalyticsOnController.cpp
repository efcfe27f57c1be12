/*
 * Forwards each event, id and parameters unchanged, to the service AnalyticsController holds at
 * that moment.
 */
#include "services/AnalyticsOnController.h"

#include "services/AnalyticsController.h"

namespace services {

void AnalyticsOnController::Send(const std::string& eventId, const foundation::ports::AnalyticsParams& params) {
  if (IAnalytics* analytics = AnalyticsController::Instance().analyticsInstance()) analytics->OnNewEvent(eventId, params);
}

}  // namespace services
