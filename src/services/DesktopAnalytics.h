#pragma once
// The analytics service of the desktop game: the screens' events go to the
// "analytics.jsonl" event log, properties as "set_property" {key: value}.
// There are no online parameters on the desktop ("").
#include "services/IAnalytics.h"

namespace platform::events {
class EventSink;
}

namespace services {

class DesktopAnalytics : public IAnalytics {
 public:
  // The sink must outlive the service.
  explicit DesktopAnalytics(platform::events::EventSink& sink) : sink_(sink) {}

  void InitAnalytics() override {}
  void SetProperty(const std::string& key, const std::string& value) override;
  void OnNewEvent(const std::string& eventId) override;
  void OnNewEvent(const std::string& eventId, const AnalyticsParams& dic) override;
  void OnNewEvent(const std::string& eventId, const std::string& key, const AnalyticsValue& value) override;
  // Play time is the statistics' report on the desktop.
  void SendRunTime() override {}
  std::string GetOnlineParamsByKey(const std::string& key) override { return ""; }

 private:
  platform::events::EventSink& sink_;
};

}  // namespace services
