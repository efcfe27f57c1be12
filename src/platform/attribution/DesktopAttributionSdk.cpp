/*
 * Passes named events to the sink once StartSdk has run; earlier ones are dropped, not queued for
 * later. StartSdk does not check that InitSdk came first.
 */
#include "platform/attribution/DesktopAttributionSdk.h"

#include "platform/core/Log.h"
#include "platform/events/EventSink.h"

namespace platform::attribution {

void DesktopAttributionSdk::InitSdk(const std::string& devKey, const std::string& appId, ConversionReceiver*) {
  hasDevKey_ = !devKey.empty();
  appId_ = appId;
}

void DesktopAttributionSdk::StartSdk() {
  started_ = true;
  if (debug_)
    Log::Info("Attribution: started for app \"" + appId_ + "\" (developer key " + (hasDevKey_ ? "set" : "not set") +
              ", host \"" + host_ + "\")");
}

void DesktopAttributionSdk::SendEvent(const std::string& eventName, const EventValues& values) {
  if (!started_) {
    if (debug_) Log::Info("Attribution: not started; dropped " + eventName);
    return;
  }
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // A repeated key keeps its first place and takes its last value: a=1, b=2, a=3 is written as
  // a=3, b=2.
  for (const auto& [key, value] : values) params[key] = value;
  sink_.Write(eventName, params);
}

}  // namespace platform::attribution
