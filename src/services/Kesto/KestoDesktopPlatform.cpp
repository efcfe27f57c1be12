/*
 * Logs each bridge call and, for events, user properties and user info, then writes one record to
 * the sink. Event and user-info texts pass through Parsed first, so the sink is handed a JSON
 * object even when the text is something else.
 */
#include "services/Kesto/KestoDesktopPlatform.h"

#include "platform/core/Log.h"
#include "platform/events/EventSink.h"

namespace services {

using platform::Log::Info;

namespace {

// The bridge's own texts are JSON objects; anything else is kept as text.
nlohmann::ordered_json Parsed(const std::string& json) {
  // The false argument turns off exceptions: a malformed text comes back as a discarded value,
  // tested below. Valid JSON of another kind is wrapped too, so "[1,2]" becomes {"text": "[1,2]"}.
  auto value = nlohmann::ordered_json::parse(json, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return {{"text", json}};
  return value;
}

}  // namespace

std::string KestoDesktopPlatform::GetOnlineParamsByKey(const std::string& key) {
  Info("[----打点测试----] GetOnlineParamsByKey：key=[" + key + "] ");
  return "";
}

void KestoDesktopPlatform::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
  Info("[----打点测试----]  事件名：eventId=[" + eventId + "]      属性=[" + jsonProperties + "]");
  sink_.Write(eventId, Parsed(jsonProperties));
}

void KestoDesktopPlatform::SetUserProperty(const std::string& key, const std::string& value) {
  Info("[----打点测试----]  SetUserProperty:key=[" + key + "] value=[" + value + "]");
  sink_.Write("user_property", {{key, value}});
}

void KestoDesktopPlatform::FlushCurrentUserInfo(const std::string& json) {
  Info("[----打点测试----]  FlushCurrentUserInfo:json=[" + json + "]");
  sink_.Write("user_info", Parsed(json));
}

}  // namespace services
