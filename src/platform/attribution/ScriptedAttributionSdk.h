#pragma once
// An attribution SDK for tests: it journals every call in order ("debug:1",
// "host:|hits.example", "init:app-id:receiver", "start", "revenue",
// "event:name:{k=v,...}") and hands the test the receiver so it can play the
// SDK's callbacks. The developer key is journaled only as set or not.
#include <string>
#include <vector>

#include "platform/attribution/AttributionSdk.h"

namespace platform::attribution {

class ScriptedAttributionSdk : public AttributionSdk {
 public:
  void SetIsDebug(bool isDebug) override { journal.push_back(std::string("debug:") + (isDebug ? "1" : "0")); }
  void SetHost(const std::string& prefix, const std::string& hostName) override {
    journal.push_back("host:" + prefix + "|" + hostName);
  }
  void InitSdk(const std::string& devKey, const std::string& appId, ConversionReceiver* r) override {
    receiver = r;
    journal.push_back("init:" + std::string(devKey.empty() ? "" : "key") + ":" + appId + ":" +
                      (r ? "receiver" : "none"));
  }
  void StartSdk() override { journal.push_back("start"); }
  void StartRevenueModule() override { journal.push_back("revenue"); }
  void SendEvent(const std::string& eventName, const EventValues& values) override {
    std::string line = "event:" + eventName + ":{";
    for (std::size_t i = 0; i < values.size(); ++i) line += (i ? "," : "") + values[i].first + "=" + values[i].second;
    journal.push_back(line + "}");
  }

  std::vector<std::string> journal;
  ConversionReceiver* receiver = nullptr;
};

}  // namespace platform::attribution
