/*
 * Moves the free-spin countdown and the spin count held in GameData. SubTime takes one second per
 * call, while CatchUp applies a whole absence at once; both use Read and AddSeconds. CatchUp adds
 * its seconds on every call, so it must run once per absence.
 */
#include "wheelwish/FreeSpinTimer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "foundation/progress/GameData.h"
#include "foundation/progress/TIO_TimeManager.h"
#include "platform/core/Log.h"

namespace wheelwish {

foundation::DateTime FreeSpinTimer::Read(foundation::GameData& data) {
  const std::string text = data.TurnTimer();
  if (std::optional<foundation::DateTime> time = foundation::ParseDateText(text)) return *time;
  platform::Log::Warn("TurnTimer holds \"" + text + "\", which is not a date; the countdown starts again");
  data.SetTurnTimer(kStart);
  return *foundation::ParseDateText(kStart);
}

void FreeSpinTimer::SubTime(foundation::GameData& data) {
  const foundation::DateTime next = AddSeconds(Read(data), -1);
  // From 16:30:00, 1800 calls reach 16:00:00; the next gives 15:59:59, whose minute 59 marks the
  // end.
  if (next.minute > 30) {
    data.SetTurnTimer(kStart);
    if (data.TurnFreeNum() <= kMaxFree - 1) data.SetTurnFreeNum(data.TurnFreeNum() + 1);
    return;
  }
  data.SetTurnTimer(foundation::FormatDateText(next));
}

void FreeSpinTimer::CatchUp(foundation::GameData& data, int secondsAway) {
  const long long s = std::max(secondsAway, 0);
  // The countdown's minutes and seconds are the time left to the next spin;
  // a spin comes each time that runs out.
  const foundation::DateTime timer = Read(data);
  const long long left = std::clamp(timer.minute * 60 + timer.second, 0, kPeriodSeconds);
  // With 10:00 left and 700 s away, run is 700 + 1200 = 1900: one spin, and 100 s into the next
  // period, so the timer shows 28:20.
  const long long run = s + (kPeriodSeconds - left);
  const foundation::DateTime start = *foundation::ParseDateText(kStart);
  data.SetTurnTimer(foundation::FormatDateText(AddSeconds(start, -(run % kPeriodSeconds))));
  const int free = data.TurnFreeNum();
  // A count already at six or more is kept, not cut to the limit.
  if (free > kMaxFree - 1) return;
  const long long spins = run / kPeriodSeconds;
  data.SetTurnFreeNum(s > kFullAfterSeconds ? kMaxFree : int(std::min<long long>(kMaxFree, free + spins)));
}

int FreeSpinTimer::SecondsAway() {
  // A damaged stamp reads as now (logged by the store), so it counts as no time away.
  return std::max(foundation::TIO_TimeManager::Instance().GetOfflineTimeToInt(foundation::TimeType::Second), 0);
}

std::string FreeSpinTimer::MinutesSeconds(const foundation::DateTime& time) {
  char text[8];
  // The remainders limit each number to two digits, so the text fits the buffer.
  std::snprintf(text, sizeof text, "%02d:%02d", time.minute % 100, time.second % 100);
  return text;
}

foundation::DateTime FreeSpinTimer::AddSeconds(const foundation::DateTime& time, long long seconds) {
  using namespace std::chrono;
  const sys_days day =
      year_month_day(year(time.year), month(unsigned(time.month)), std::chrono::day(unsigned(time.day)));
  // Adding on a single time point carries across minutes, hours and days, for negative seconds
  // too.
  const sys_seconds at = day + hours(time.hour) + minutes(time.minute) + std::chrono::seconds(time.second + seconds);
  const sys_days newDay = floor<days>(at);
  const year_month_day ymd(newDay);
  const hh_mm_ss<std::chrono::seconds> clock(at - newDay);
  return {int(ymd.year()),
          int(unsigned(ymd.month())),
          int(unsigned(ymd.day())),
          int(clock.hours().count()),
          int(clock.minutes().count()),
          int(clock.seconds().count())};
}

}  // namespace wheelwish
