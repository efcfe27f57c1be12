#pragma once
// The studio statistics: at start-up it works out the player's life-cycle
// counters (days since registration, days with a launch, 24-hour periods),
// the launch facts (first install version, launch count, first launch of the
// day) and sends "app_open"; then it counts focused seconds on the SDK timer
// and sends "app_run" after every 20 of them. Every event carries the three
// counters ("_day", "user_day", "user_24h"). Everything is static, as the
// SDK is one per process; Reset forgets it (tests, shutdown).
#include <memory>
#include <string>

#include "services/IAnalytics.h"
#include "services/Kesto/KestoPlatformBase.h"
#include "services/TovSDK/TimerAction.h"

namespace services {

class KestoController {
 public:
  static inline std::unique_ptr<KestoPlatformBase> platform;
  static inline bool isNewUser = false;
  static inline int fixedDay = 0;
  static inline int activeDay = 0;
  static inline int hourDay = 0;
  static inline std::string registerTime;

  // Once per run, after the SDK timer exists. A stored time that cannot be
  // read counts as missing (logged); a clock set back keeps fixedDay at 1 or
  // more and moves a future 24-hour anchor to now.
  static void Init(std::unique_ptr<KestoPlatformBase> bridge);
  static void Reset();

  static void OnNewEvent(const std::string& eventName);
  static void OnNewEvent(const std::string& eventName, const std::string& key, const AnalyticsValue& value);
  // The caller's map is copied; a caller key that is also a counter's name
  // gives way to the counter.
  static void OnNewEvent(const std::string& eventName, const AnalyticsParams& dic);
  static void FlushCurrentUserInfo(const std::string& key, const AnalyticsValue& value);
  static void SetProperty(const std::string& key, const std::string& value);
  static std::string GetDeviceId();
  static std::string GetOnlineParamsByKey(const std::string& key);

  // Runs right after each focused second is counted into "TotalOnLineTime",
  // so play-time milestones stay in step with the count. Empty: none.
  static void SetOnLineSecondListener(TovSDK::TimerAction listener);

 private:
  static void InitUserLife();
  static void InitTimer();
  static void CheckCurrentVersion();
  static void SendAppOpen();
  static void CalculateOnLineTime();
  static void SendRunTime();
};

}  // namespace services
