#pragma once
// The attribution SDK of the desktop game: events go to the
// "attribution.jsonl" event log once the SDK is started. No conversion data
// ever arrive. The developer key is kept only to be known set; it is never
// written or logged.
#include "platform/attribution/AttributionSdk.h"

namespace platform::events {
class EventSink;
}

namespace platform::attribution {

class DesktopAttributionSdk : public AttributionSdk {
 public:
  // The sink must outlive the SDK.
  explicit DesktopAttributionSdk(events::EventSink& sink) : sink_(sink) {}

  void SetIsDebug(bool isDebug) override { debug_ = isDebug; }
  void SetHost(const std::string& prefix, const std::string& hostName) override { host_ = prefix + hostName; }
  void InitSdk(const std::string& devKey, const std::string& appId, ConversionReceiver* receiver) override;
  void StartSdk() override;
  void StartRevenueModule() override {}
  // Dropped (with a debug log line) before StartSdk.
  void SendEvent(const std::string& eventName, const EventValues& values) override;

 private:
  events::EventSink& sink_;
  bool debug_ = false;
  bool started_ = false;
  bool hasDevKey_ = false;
  std::string appId_, host_;
};

}  // namespace platform::attribution
