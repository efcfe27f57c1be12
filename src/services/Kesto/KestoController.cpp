/*
 * Keeps the player's day counters and play time, and passes events and user information to the
 * platform bridge. Init works out the counters, starts a one-second timer and sends the opening
 * event; the timer then adds up play time, reports it every 20 s and calls one listener. Each
 * event leaves through the list form of OnNewEvent, which appends the counters. The state is
 * static, so Reset has to clear it by hand.
 */
#include "services/Kesto/KestoController.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <tuple>

#include "foundation/core/FormatError.h"
#include "foundation/helpers/TimeUtils.h"
#include "foundation/store/PrefsData.h"
#include "foundation/time/DateTime.h"
#include "platform/core/Log.h"
#include "services/AnalyticsJson.h"
#include "services/SDKLocalData.h"
#include "services/Tov/CurrentBundleVersion.h"
#include "services/TovSDK/SDKTimer.h"

namespace services {

using foundation::DateTime;
using foundation::TimeUtils;
using platform::Log::Info;
using namespace std::chrono;

namespace {

// A single slot: setting a listener replaces the one before.
TovSDK::TimerAction onLineSecondListener;

foundation::PrefsData& Prefs() { return foundation::PrefsData::Instance(); }

// Absent when the key is empty or its text is not a local time (logged).
std::optional<DateTime> ReadTime(const char* key) {
  const std::string text = Prefs().GetString(key, "");
  if (text.empty()) return std::nullopt;
  try {
    return TimeUtils::LocalTimeStringToDateTime(text);
  } catch (const foundation::FormatError&) {
    platform::Log::Warn(std::string("\"") + key + "\" is not a local time text (\"" + text + "\"); counted as missing");
    return std::nullopt;
  }
}

DateTime Midnight(DateTime t) {
  t.hour = t.minute = t.second = 0;
  return t;
}

// Tuples compare from left to right, so hours decide before minutes and minutes before seconds.
auto DateOf(const DateTime& t) { return std::make_tuple(t.year, t.month, t.day); }
auto TimeOfDay(const DateTime& t) { return std::make_tuple(t.hour, t.minute, t.second); }

}  // namespace

// The bridge comes first because the later steps send through it. SendAppOpen comes last because
// it reports the day counters, the launch count and isNewUser, which the steps before it set.
void KestoController::Init(std::unique_ptr<KestoPlatformBase> bridge) {
  platform = std::move(bridge);
  InitUserLife();
  InitTimer();
  CheckCurrentVersion();
  SendAppOpen();
}

void KestoController::Reset() {
  // The timer goes first, so no tick is left to count or report once the bridge is gone.
  TovSDK::SDKTimer::ClearTimer(TovSDK::TimerAction::Of(&CalculateOnLineTime));
  platform.reset();
  isNewUser = false;
  fixedDay = activeDay = hourDay = 0;
  registerTime.clear();
  onLineSecondListener = {};
}

void KestoController::InitUserLife() {
  // One instant serves the whole method, so the counters and the stored texts cannot fall on
  // different sides of midnight.
  const foundation::TimePoint nowPoint = foundation::Now();
  const DateTime now = foundation::ToLocal(nowPoint);
  const std::string nowText = TimeUtils::GetLocalTimeString(now);

  std::optional<DateTime> registered = ReadTime("RegisterTime");
  if (!registered) {
    Prefs().SetString("RegisterTime", nowText);
    registered = now;
  }
  registerTime = TimeUtils::GetLocalTimeString(*registered);
  Info("注册时间：" + registerTime);

  // Counted from midnight of the registration day. Registered on the 1st at 20:00 and opened on
  // the 3rd at 09:00, 57 hours have passed, which gives 2. The lower bound of 1 covers the first
  // day and a clock set back before it.
  const auto sinceRegistration = floor<days>(nowPoint - foundation::FromLocal(Midnight(*registered))).count();
  fixedDay = static_cast<int>(std::max<decltype(sinceRegistration)>(1, sinceRegistration));
  Info("生命周期天数:" + std::to_string(fixedDay));

  // A missing time counts as now, so it adds no active day.
  const DateTime lastOpen = ReadTime("LastOpenTime").value_or(now);
  Prefs().SetString("LastOpenTime", nowText);
  activeDay = Prefs().GetInt("UserActiveDay", 1);
  // Adds one for a change of date, however long the gap: coming back after five days still counts
  // once.
  if (DateOf(lastOpen) != DateOf(now)) Prefs().SetInt("UserActiveDay", ++activeDay);
  Info("活跃周期天数:" + std::to_string(activeDay));

  hourDay = Prefs().GetInt("UserHourDay", 1);
  std::optional<DateTime> anchor = ReadTime("LastHourTime");
  if (!anchor || foundation::FromLocal(*anchor) > nowPoint) {
    // A future anchor (the clock was set back) would hold the count still for as long.
    Prefs().SetString("LastHourTime", nowText);
    anchor = now;
  }
  if (floor<hours>(nowPoint - foundation::FromLocal(*anchor)).count() >= 24) {
    // Moves the anchor to the latest past moment with its own time of day. With an anchor on the
    // 1st at 10:00 and now the 3rd at 09:00, 47 hours have passed; today at 10:00 would lie in the
    // future, so the anchor becomes the 2nd at 10:00. The count still rises by just one.
    DateTime next = TimeOfDay(now) < TimeOfDay(*anchor) ? foundation::ToLocal(nowPoint - hours(24)) : now;
    std::tie(next.hour, next.minute, next.second) = TimeOfDay(*anchor);
    Prefs().SetString("LastHourTime", TimeUtils::GetLocalTimeString(next));
    Prefs().SetInt("UserHourDay", ++hourDay);
  }
  Info("观察周期天数:" + std::to_string(hourDay));
}

void KestoController::InitTimer() {
  // Seconds left unreported by an earlier run are dropped here; the total keeps them.
  SDKLocalData::SetOnLineTime(0);
  TovSDK::SDKTimer::SetInterval(1, TovSDK::TimerAction::Of(&CalculateOnLineTime), false, 0);
}

void KestoController::CheckCurrentVersion() {
  const std::string& version = Tov::CurrentBundleVersion::version;
  // Kept in a member because the stored flag is cleared just below, while SendAppOpen still needs
  // the answer.
  isNewUser = SDKLocalData::IsNewUser();
  if (isNewUser) {
    SDKLocalData::SetIsNewUser(false);
    SDKLocalData::SetCurrentVersionLaunchCount(1);
    SDKLocalData::SetFirstInstallVersion(version);
    FlushCurrentUserInfo("_inst_ver", SDKLocalData::FirstInstallVersion());
  } else {
    SDKLocalData::SetCurrentVersionLaunchCount(SDKLocalData::CurrentVersionLaunchCount() + 1);
  }
  FlushCurrentUserInfo("_app_version", version);
}

void KestoController::SendAppOpen() {
  OnNewEvent("app_open", AnalyticsParams{{"count", SDKLocalData::CurrentVersionLaunchCount()},
                                         {"life_first", isNewUser},
                                         {"day_first", SDKLocalData::IsTodayFirstLaunch()}});
}

void KestoController::CalculateOnLineTime() {
  SDKLocalData::SetOnLineTime(SDKLocalData::OnLineTime() + 1);
  SDKLocalData::SetTotalOnLineTime(SDKLocalData::TotalOnLineTime() + 1);
  // SendRunTime sets the count back to zero, so this is met again every 20 ticks.
  if (SDKLocalData::OnLineTime() == 20) SendRunTime();
  // Called after the total is stored, so the listener reads a value that includes this second.
  onLineSecondListener();
}

// Sends the total as user information and the seconds since the last report as an event, then
// starts a new count.
void KestoController::SendRunTime() {
  FlushCurrentUserInfo("_active_duration", SDKLocalData::TotalOnLineTime());
  OnNewEvent("app_run", "_duration", SDKLocalData::OnLineTime());
  SDKLocalData::SetOnLineTime(0);
}

void KestoController::OnNewEvent(const std::string& eventName) { OnNewEvent(eventName, AnalyticsParams{}); }

void KestoController::OnNewEvent(const std::string& eventName, const std::string& key, const AnalyticsValue& value) {
  OnNewEvent(eventName, AnalyticsParams{{key, value}});
}

void KestoController::OnNewEvent(const std::string& eventName, const AnalyticsParams& dic) {
  if (!platform) return;
  static constexpr const char* kCounters[] = {"_day", "user_day", "user_24h"};
  AnalyticsParams params;
  params.reserve(dic.size() + 3);
  // Entries that use a counter's name are left out, so the values appended below are the ones
  // sent.
  for (const auto& entry : dic)
    if (std::find(std::begin(kCounters), std::end(kCounters), entry.first) == std::end(kCounters))
      params.push_back(entry);
  params.emplace_back("_day", fixedDay);
  params.emplace_back("user_day", activeDay);
  params.emplace_back("user_24h", hourDay);
  // The -1 keeps the JSON on one line, and the replace handler substitutes invalid UTF-8 where
  // dump would otherwise throw.
  platform->OnNewEvent(eventName,
                       ToJson(params).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void KestoController::FlushCurrentUserInfo(const std::string& key, const AnalyticsValue& value) {
  if (!platform) return;
  nlohmann::ordered_json info = nlohmann::ordered_json::object();
  info[key] = ToJson(value);
  platform->FlushCurrentUserInfo(info.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void KestoController::SetProperty(const std::string& key, const std::string& value) {
  if (platform) platform->SetUserProperty(key, value);
}

// Without a bridge the queries answer with an empty string, and the sending methods do nothing.
std::string KestoController::GetDeviceId() { return platform ? platform->GetDeviceId() : std::string(); }

std::string KestoController::GetOnlineParamsByKey(const std::string& key) {
  if (!platform) return {};
  std::string value = platform->GetOnlineParamsByKey(key);
  Info("获取在线参数:" + key + "=" + value);
  return value;
}

void KestoController::SetOnLineSecondListener(TovSDK::TimerAction listener) { onLineSecondListener = listener; }

}  // namespace services
