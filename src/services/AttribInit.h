#pragma once
// The attribution reporter: on its first frame it starts the attribution
// SDK with the account's keys and, while the install has under an hour of
// play, reports the total play time in five-minute steps as
// "online_time_Lv.5" ... "online_time_Lv.60". The check runs on the
// statistics' play-time tick, right after each second is counted, and the
// last level sent is stored ("OnlineTimeLvSent"), so each level goes out
// once per install even across restarts.
#include <string>

#include "platform/attribution/AttributionSdk.h"
#include "platform/scene/Component.h"

namespace services {

struct AttributionSettings {
  std::string devKey, appId, host;
  bool debug = false;
};

class AttribInit : public platform::Behaviour, public platform::attribution::ConversionReceiver {
 public:
  static constexpr int kLastSecond = 3600;

  // The SDK must outlive this object.
  AttribInit(platform::attribution::AttributionSdk& sdk, const AttributionSettings& settings);

  std::string devKey;
  std::string appID;
  bool isDebug = false;
  bool getConversionData = true;

  void Start() override;
  void OnDestroy() override;

  void CheckUploadOnLineTime();

  // Only that data arrived is logged: the payloads identify the player.
  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

 private:
  void StopChecking();

  platform::attribution::AttributionSdk& sdk_;
  std::string host_;
  bool checking_ = false;
};

}  // namespace services
