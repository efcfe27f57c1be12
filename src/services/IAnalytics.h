#pragma once
// An analytics service behind the AnalyticsController facade. Event
// parameters keep the order they were given in.
#include <string>

#include "foundation/ports/Analytics.h"

namespace services {

using AnalyticsValue = foundation::ports::AnalyticsValue;
using AnalyticsParams = foundation::ports::AnalyticsParams;

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void InitAnalytics() = 0;
  virtual void SetProperty(const std::string& key, const std::string& value) = 0;
  virtual void OnNewEvent(const std::string& eventId) = 0;
  virtual void OnNewEvent(const std::string& eventId, const AnalyticsParams& dic) = 0;
  virtual void OnNewEvent(const std::string& eventId, const std::string& key, const AnalyticsValue& value) = 0;
  virtual void SendRunTime() = 0;
  virtual std::string GetOnlineParamsByKey(const std::string& key) = 0;
};

}  // namespace services
