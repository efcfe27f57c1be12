/*
 * Keeps the SDK's counters and flags as single values in the shared preferences, each read with
 * the default that holds before its first write. The advert counters are written through
 * StoreCount, which also tells the listeners; the other setters only store. IsTodayFirstLaunch is
 * a read that also writes, so its answer has to be kept by the caller that needs it later in the
 * day.
 */
#include "services/SDKLocalData.h"

#include <chrono>

#include "foundation/store/PrefsData.h"
#include "foundation/time/DateTime.h"
#include "platform/core/Log.h"
#include "services/TovSDK/EventCenter.h"

namespace services {

namespace {

constexpr const char* kIntsertAdShowedCount = "IntsertAdShowedCount";
constexpr const char* kRewardAdShowedCount = "RewardAdShowedCount";

foundation::PrefsData& Prefs() { return foundation::PrefsData::Instance(); }

// Stores before it broadcasts, so a listener that reads the counter back gets the new value.
void StoreCount(const char* key, int value) {
  Prefs().SetInt(key, value);
  TovSDK::EventCenter::Broadcast(TovSDK::AdsEvent::广告次数变化);
}

// Tuples compare year first, then month, then day, so 2023-12-31 is earlier than 2024-01-01. The
// time of day takes no part.
auto DateOf(const foundation::DateTime& t) { return std::make_tuple(t.year, t.month, t.day); }

}  // namespace

int SDKLocalData::IntsertAdShowedCount() { return Prefs().GetInt(kIntsertAdShowedCount, 0); }
void SDKLocalData::SetIntsertAdShowedCount(int value) { StoreCount(kIntsertAdShowedCount, value); }

int SDKLocalData::RewardAdShowedCount() { return Prefs().GetInt(kRewardAdShowedCount, 0); }
void SDKLocalData::SetRewardAdShowedCount(int value) { StoreCount(kRewardAdShowedCount, value); }

int SDKLocalData::OnLineTime() { return Prefs().GetInt("OnLineTime", 0); }
void SDKLocalData::SetOnLineTime(int value) { Prefs().SetInt("OnLineTime", value); }
int SDKLocalData::TotalOnLineTime() { return Prefs().GetInt("TotalOnLineTime", 0); }
void SDKLocalData::SetTotalOnLineTime(int value) { Prefs().SetInt("TotalOnLineTime", value); }
// The default of 1 makes an install with nothing stored count as new, until SetIsNewUser(false)
// writes 0.
bool SDKLocalData::IsNewUser() { return Prefs().GetInt("IsNewUser", 1) != 0; }
void SDKLocalData::SetIsNewUser(bool value) { Prefs().SetInt("IsNewUser", value ? 1 : 0); }
std::string SDKLocalData::FirstInstallVersion() { return Prefs().GetString("FirstInstallVersion", ""); }
void SDKLocalData::SetFirstInstallVersion(const std::string& value) { Prefs().SetString("FirstInstallVersion", value); }
int SDKLocalData::CurrentVersionLaunchCount() { return Prefs().GetInt("CurrentVersionLaunchCount", 0); }
void SDKLocalData::SetCurrentVersionLaunchCount(int value) { Prefs().SetInt("CurrentVersionLaunchCount", value); }

bool SDKLocalData::IsTodayFirstLaunch() {
  using namespace std::chrono;
  const foundation::DateTime now = foundation::LocalNow();
  const std::string yesterday = foundation::FormatDateText(foundation::ToLocal(foundation::Now() - hours(24)));
  // With nothing stored, the date of 24 hours ago stands in, so a very first launch compares as a
  // new day.
  const std::string stored = Prefs().GetString("lastDay", yesterday);
  std::optional<foundation::DateTime> last = foundation::ParseDateText(stored);
  if (!last) {
    platform::Log::Warn("\"lastDay\" is not a date text (\"" + stored + "\"); counted as yesterday");
    last = foundation::ParseDateText(yesterday);
  }
  // If the clock is set back, the stored date is later than today: the answer is false and the
  // stored date stays until the calendar passes it.
  if (DateOf(*last) < DateOf(now)) {
    Prefs().SetString("lastDay", foundation::FormatDateText(now));
    return true;
  }
  return false;
}

}  // namespace services
