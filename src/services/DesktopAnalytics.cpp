/*
 * Turns each call into one write to the event sink, with the parameters as a JSON object. The
 * key-and-value form wraps its pair in a list and goes through the list form.
 */
#include "services/DesktopAnalytics.h"

#include "platform/events/EventSink.h"
#include "services/AnalyticsJson.h"

namespace services {

void DesktopAnalytics::SetProperty(const std::string& key, const std::string& value) {
  sink_.Write("set_property", {{key, value}});
}

void DesktopAnalytics::OnNewEvent(const std::string& eventId) {
  // Without parameters an empty object is written, not null.
  sink_.Write(eventId, nlohmann::ordered_json::object());
}

void DesktopAnalytics::OnNewEvent(const std::string& eventId, const AnalyticsParams& dic) {
  sink_.Write(eventId, ToJson(dic));
}

void DesktopAnalytics::OnNewEvent(const std::string& eventId, const std::string& key, const AnalyticsValue& value) {
  OnNewEvent(eventId, AnalyticsParams{{key, value}});
}

}  // namespace services
