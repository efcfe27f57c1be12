/*
 * Counts the seconds played in a day and works out how many are left. Start has to run first: it
 * loads the stored record and is the one place where the day changes and the count returns to
 * zero. Count then adds time, and SecondsLeft weighs it against grants and limits.
 */
#include "foundation/playtime/PlayLimit.h"

#include <algorithm>

#include "foundation/store/PrefsData.h"

namespace foundation {

namespace {

std::string DayText(const DateTime& t) {
  return std::to_string(t.year) + "/" + std::to_string(t.month) + "/" + std::to_string(t.day);
}

DateTime StartOfDay(const DateTime& t) { return {t.year, t.month, t.day, 0, 0, 0}; }

long long SecondsBetween(const DateTime& from, const DateTime& to) {
  return std::chrono::duration_cast<std::chrono::seconds>(FromLocal(to) - FromLocal(from)).count();
}

}  // namespace

int PlayLimit::LimitMinutes() {
  const int minutes = PrefsData::Instance().GetInt(kMinutesKey, 0);
  // A stored number that is not among the choices, such as 20, reads as 0, which is off.
  return std::find(kMinuteChoices.begin(), kMinuteChoices.end(), minutes) == kMinuteChoices.end() ? 0 : minutes;
}

void PlayLimit::SetLimitMinutes(int minutes) { PrefsData::Instance().SetInt(kMinutesKey, minutes); }

int PlayLimit::NoPlayAfterHour() {
  const int hour = PrefsData::Instance().GetInt(kNoAfterHourKey, -1);
  return hour >= 0 && hour <= 23 ? hour : -1;
}

void PlayLimit::SetNoPlayAfterHour(int hour) { PrefsData::Instance().SetInt(kNoAfterHourKey, hour); }

void PlayLimit::Start(const DateTime& now) {
  PrefsData& prefs = PrefsData::Instance();
  lastSeen_ = prefs.GetDate(kLastSeenKey).value_or(DateTime{});
  day_ = prefs.GetString(kDayKey, "");
  seconds_ = storedSeconds_ = std::max(0, prefs.GetInt(kSecondsKey, 0));
  grantUntil_ = std::max(0, prefs.GetInt(kGrantKey, 0));
  freeDay_ = prefs.GetString(kFreeDayKey, "");
  // Needs lastSeen_ loaded above. If the last time seen was 5 March and the clock now says 4
  // March, the day stays 5 March and its count goes on.
  const DateTime latest = Latest(now);
  lastSeen_ = latest;
  if (DayText(latest) != day_) {
    day_ = DayText(latest);
    seconds_ = storedSeconds_ = 0;
    grantUntil_ = 0;
    prefs.SetString(kDayKey, day_);
    prefs.SetInt(kGrantKey, 0);
  }
  Store();
}

void PlayLimit::Count(double seconds, const DateTime& now) {
  if (seconds > 0) seconds_ += seconds;
  lastSeen_ = Latest(now);
  // Whole seconds are compared: with 10 stored, 14.9 waits and 15.0 is written.
  if (int(seconds_) - storedSeconds_ >= kStoreEverySeconds) Store();
}

void PlayLimit::Store() {
  PrefsData& prefs = PrefsData::Instance();
  storedSeconds_ = int(seconds_);
  prefs.SetInt(kSecondsKey, storedSeconds_);
  prefs.SetString(kLastSeenKey, FormatDateText(lastSeen_));
}

std::optional<int> PlayLimit::SecondsLeft(const DateTime& now) const {
  // Before Start both strings are empty and would match, hence the first test.
  if (!day_.empty() && freeDay_ == day_) return std::nullopt;
  // A grant outranks both limits, the hour included. Given at 1800 seconds played it runs to 2700,
  // so at 2000 there are 700 left.
  if (grantUntil_ > 0) return grantUntil_ - int(seconds_);
  std::optional<long long> left;
  if (const int minutes = LimitMinutes(); minutes > 0) left = minutes * 60LL - (long long)seconds_;
  if (const int hour = NoPlayAfterHour(); hour >= 0) {
    const DateTime latest = Latest(now);
    DateTime noPlay = StartOfDay(latest);
    noPlay.hour = hour;
    // With the hour at 20, 19:30 gives 1800 seconds and 21:00 gives 0. The smaller of this and the
    // minutes left wins.
    const long long untilHour = std::max(0LL, SecondsBetween(latest, noPlay));
    left = left ? std::min(*left, untilHour) : untilHour;
  }
  if (!left) return std::nullopt;
  return int(std::clamp(*left, -1000000LL, 1000000LL));
}

void PlayLimit::GrantMore() {
  grantUntil_ = int(seconds_) + kGrantSeconds;
  PrefsData::Instance().SetInt(kGrantKey, grantUntil_);
  Store();
}

void PlayLimit::GrantRestOfDay() {
  freeDay_ = day_;
  PrefsData::Instance().SetString(kFreeDayKey, freeDay_);
  Store();
}

}  // namespace foundation
