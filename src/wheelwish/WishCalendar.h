#pragma once
// The wish draw's dates in the store: the start of the two-week rotation
// ("WishweekTime", set at the first opening) and the daily allowance
// ("WishNum", the date of the last daily reset).
namespace foundation {
class GameData;
}

namespace wheelwish {

class WishCalendar {
 public:
  static constexpr int kTopUpTickets = 2;
  static constexpr int kDailyAdverts = 3;

  // Whole days from the rotation's start to now (negative when the clock
  // was set back). An absent or damaged start becomes now (a damaged one
  // logged).
  static int DaysSinceWeekStart();
  // On the first opening of a new day: if yesterday's free wish was used,
  // tickets up to at least two and the flag set; three advert wishes. A
  // damaged "WishNum" counts as a new day (logged).
  static void DailyReset(foundation::GameData& data);
};

}  // namespace wheelwish
