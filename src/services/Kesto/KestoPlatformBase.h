#pragma once
// The bridge to the studio's statistics SDK. The base does nothing and
// answers ""; the desktop bridge writes the event log; a phone build adds
// its own bridge to the SDK's native side.
#include <string>

namespace services {

class KestoPlatformBase {
 public:
  virtual ~KestoPlatformBase() = default;

  virtual std::string GetOnlineParamsByKey(const std::string& key) { return ""; }
  virtual void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {}
  virtual void SetUserProperty(const std::string& key, const std::string& value) {}
  virtual void FlushCurrentUserInfo(const std::string& json) {}
  virtual std::string GetDeviceId() { return ""; }
};

}  // namespace services
