#pragma once
// The SDK's values kept in the engine's stored settings. Writing an advert
// counter stores it and then broadcasts AdsEvent::广告次数变化 on the SDK's bus.
#include <string>

namespace services {

class SDKLocalData {
 public:
  // Interstitials closed.
  static int IntsertAdShowedCount();
  static void SetIntsertAdShowedCount(int value);
  // Rewarded adverts watched to the end of their close handling.
  static int RewardAdShowedCount();
  static void SetRewardAdShowedCount(int value);

  // Focused seconds since the last "app_run" report, and over all runs.
  static int OnLineTime();
  static void SetOnLineTime(int value);
  static int TotalOnLineTime();
  static void SetTotalOnLineTime(int value);
  // True until the first start has run.
  static bool IsNewUser();
  static void SetIsNewUser(bool value);
  static std::string FirstInstallVersion();
  static void SetFirstInstallVersion(const std::string& value);
  static int CurrentVersionLaunchCount();
  static void SetCurrentVersionLaunchCount(int value);
  // Whether today's date is later than the stored "lastDay"; when it is, now
  // is stored, so only the first read of the day answers true. A stored text
  // that is not a date counts as yesterday (logged).
  static bool IsTodayFirstLaunch();
};

}  // namespace services
