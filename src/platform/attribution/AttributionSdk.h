#pragma once
// The attribution SDK as the game uses it: a debug switch, the service's
// host, start-up with the account's keys and an optional receiver of the
// conversion callbacks, the advert-revenue module, and named events with
// text parameters (kept in the order given).
#include <string>
#include <utility>
#include <vector>

namespace platform::attribution {

using EventValues = std::vector<std::pair<std::string, std::string>>;

// Told by the SDK when install or deep-link data arrive or fail to.
class ConversionReceiver {
 public:
  virtual ~ConversionReceiver() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void SetIsDebug(bool isDebug) = 0;
  virtual void SetHost(const std::string& prefix, const std::string& hostName) = 0;
  // The receiver may be null; it must outlive the SDK's use of it.
  virtual void InitSdk(const std::string& devKey, const std::string& appId, ConversionReceiver* receiver) = 0;
  virtual void StartSdk() = 0;
  virtual void StartRevenueModule() = 0;
  virtual void SendEvent(const std::string& eventName, const EventValues& values) = 0;
};

}  // namespace platform::attribution
