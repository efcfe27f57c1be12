#pragma once
// The SDK's values kept in the engine's stored settings. Writing an advert
// counter stores it and then broadcasts AdsEvent::广告次数变化 on the SDK's bus.
namespace services {

class SDKLocalData {
 public:
  // Interstitials closed.
  static int IntsertAdShowedCount();
  static void SetIntsertAdShowedCount(int value);
  // Rewarded adverts watched to the end of their close handling.
  static int RewardAdShowedCount();
  static void SetRewardAdShowedCount(int value);
};

}  // namespace services
