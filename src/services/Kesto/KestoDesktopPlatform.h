#pragma once
// The statistics bridge of the desktop game: events, user properties and
// user info go to the "stats.jsonl" event log (user properties as
// "user_property" {key: value}, user info as "user_info" with its JSON
// object), each with the bridge's log line. There are no online parameters
// and no device id on the desktop: both are "".
#include "services/Kesto/KestoPlatformBase.h"

namespace platform::events {
class EventSink;
}

namespace services {

class KestoDesktopPlatform : public KestoPlatformBase {
 public:
  // The sink must outlive the bridge.
  explicit KestoDesktopPlatform(platform::events::EventSink& sink) : sink_(sink) {}

  std::string GetOnlineParamsByKey(const std::string& key) override;
  void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  void FlushCurrentUserInfo(const std::string& json) override;

 private:
  platform::events::EventSink& sink_;
};

}  // namespace services
