#pragma once
// Today's play time against the limits a parent set: a number of minutes a
// day ("PlayLimitMinutes", 0 = off, the default) and an hour after which
// there is no play ("PlayNoAfterHour", -1 = off, the default). The count is
// kept in the store, so it survives a restart and a crash (at most
// kStoreEverySeconds are lost); it starts from zero at the first start of a
// new day. The day is that of the latest time ever seen, so setting the
// clock back gives no more time. A grown-up past the gate may allow 15 more
// minutes, or the rest of the day.
#include <array>
#include <optional>
#include <string>

#include "foundation/core/SingleTon.h"
#include "foundation/time/DateTime.h"

namespace foundation {

class PlayLimit : public SingleTon<PlayLimit> {
 public:
  static constexpr const char* kMinutesKey = "PlayLimitMinutes";
  static constexpr const char* kNoAfterHourKey = "PlayNoAfterHour";
  static constexpr const char* kDayKey = "PlayDay";            // the day counted, yyyy/M/d
  static constexpr const char* kSecondsKey = "PlaySeconds";    // played that day
  static constexpr const char* kGrantKey = "PlayGrantUntil";   // play allowed up to these seconds; 0 none
  static constexpr const char* kFreeDayKey = "PlayFreeDay";    // a day with no limit
  static constexpr const char* kLastSeenKey = "PlayLastSeen";  // the latest wall-clock time seen
  static constexpr std::array<int, 5> kMinuteChoices = {0, 15, 30, 45, 60};
  static constexpr int kWarnSeconds = 5 * 60;
  static constexpr int kGrantSeconds = 15 * 60;
  static constexpr int kStoreEverySeconds = 5;

  static int LimitMinutes();
  static void SetLimitMinutes(int minutes);
  static int NoPlayAfterHour();
  static void SetNoPlayAfterHour(int hour);

  // Reads the record at start; a new day starts at zero.
  void Start(const DateTime& now);
  // Adds time played at `now` and stores it every few seconds.
  void Count(double seconds, const DateTime& now);
  // Stores the count now (focus lost, shutting down).
  void Store();

  // Seconds of play left now; nullopt when no limit applies.
  std::optional<int> SecondsLeft(const DateTime& now) const;
  bool BreakDue(const DateTime& now) const {
    std::optional<int> left = SecondsLeft(now);
    return left && *left <= 0;
  }
  // Behind the gate: 15 more minutes from now, or no limit until tomorrow.
  void GrantMore();
  void GrantRestOfDay();

  int playedSeconds() const { return int(seconds_); }

 private:
  // `now`, or the latest time seen when the clock was set back.
  DateTime Latest(const DateTime& now) const { return now < lastSeen_ ? lastSeen_ : now; }

  std::string day_;
  double seconds_ = 0;
  int storedSeconds_ = 0;
  int grantUntil_ = 0;
  std::string freeDay_;
  DateTime lastSeen_{};
};

}  // namespace foundation
