#pragma once
// The wheel's free spins over time. The countdown is a date text whose
// minutes and seconds hold the time to the next free spin ("TurnTimer",
// counting down from "2021/1/11 16:30:00"); one spin comes back every
// 1801 s while the screen is open, up to six, and time spent away is caught
// up when the screen opens.
#include <string>

#include "foundation/time/DateTime.h"

namespace foundation {
class GameData;
}

namespace wheelwish {

class FreeSpinTimer {
 public:
  static constexpr const char* kStart = "2021/1/11 16:30:00";
  static constexpr int kPeriodSeconds = 1800;
  static constexpr int kMaxFree = 6;
  static constexpr int kFullAfterSeconds = 10800;

  // The countdown; a damaged text is put back to kStart (logged).
  static foundation::DateTime Read(foundation::GameData& data);
  // One second of the countdown; past the half hour it starts again and
  // gives a spin while there are five or fewer.
  static void SubTime(foundation::GameData& data);
  // Time away runs the countdown on from the time it had left: each time it
  // runs out is a spin and it starts again from 30:00 (all six after three
  // hours).
  static void CatchUp(foundation::GameData& data, int secondsAway);
  // Seconds since the last-seen stamp; a clock set back counts as 0 and a
  // damaged stamp reads as now (the store logs it) and counts as 0.
  static int SecondsAway();
  // The time as "mm:ss".
  static std::string MinutesSeconds(const foundation::DateTime& time);

  // Calendar arithmetic on a wall-clock text, without time zones.
  static foundation::DateTime AddSeconds(const foundation::DateTime& time, long long seconds);
};

}  // namespace wheelwish
