// The wheel's free-spin clock and the wish's calendar, on the progress
// record of a booted game with a pinned "now".
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "WheelWishWorld.h"
#include "foundation/store/PrefsData.h"
#include "foundation/time/DateTime.h"
#include "wheelwish/FreeSpinTimer.h"
#include "wheelwish/WishCalendar.h"

namespace {

using wheelwish::FreeSpinTimer;
using wheelwish::WishCalendar;

class WheelClockTest : public wheelwish::testing_support::WheelWishWorld {
 protected:
  void SetUp() override {
    WheelWishWorld::SetUp();
    BootAndStart();
  }
  // Stores a LastTime that lies this many seconds before the pinned now; a negative value puts it
  // in the future.
  void SetAway(int seconds) {
    Progress().SetLastTime(std::to_string(foundation::ToBinary(foundation::Now() - std::chrono::seconds(seconds))));
  }
};

TEST_F(WheelClockTest, ASpinComesBackAfter1801SecondsAndNoneAtSix) {
  Progress().SetTurnFreeNum(2);
  // Each call takes one second off: 1800 of them bring 16:30:00 down to 16:00:00 without paying,
  // and the next call adds the spin and puts the countdown back to its start.
  for (int s = 1; s <= 1800; ++s) FreeSpinTimer::SubTime(Progress());
  EXPECT_EQ(Progress().TurnFreeNum(), 2);
  EXPECT_EQ(Progress().TurnTimer(), "2021/1/11 16:00:00");
  FreeSpinTimer::SubTime(Progress());
  EXPECT_EQ(Progress().TurnFreeNum(), 3);
  EXPECT_EQ(Progress().TurnTimer(), FreeSpinTimer::kStart);

  Progress().SetTurnFreeNum(6);
  // The same number of calls adds nothing once the count is six.
  for (int s = 1; s <= 1801; ++s) FreeSpinTimer::SubTime(Progress());
  EXPECT_EQ(Progress().TurnFreeNum(), 6);
}

TEST_F(WheelClockTest, TimeAwayRunsTheCountdownOnFromWhatItHadLeft) {
  struct Case {
    int away, before, after;
    const char* timer;
    // Rows that give no fifth value start from a full countdown.
    const char* timerBefore = FreeSpinTimer::kStart;
  };
  // Time away is worth a spin per 1800 s. For 3665 s that is two spins with 65 s over, and
  // 16:30:00 less 65 s is 16:28:55. With 5 s left, 1799 s away pays a spin after 5 s and runs 1794
  // s of the next half hour, leaving 6 s, 16:00:06. Four hours would give eight spins, but the
  // count stops at 6 and the countdown is full again.
  const std::vector<Case> cases = {
      {4 * 3600, 2, 6, "2021/1/11 16:30:00"},  {3600, 2, 4, "2021/1/11 16:30:00"},
      {3600 + 65, 2, 4, "2021/1/11 16:28:55"}, {10800, 0, 6, "2021/1/11 16:30:00"},
      {-7200, 2, 2, "2021/1/11 16:30:00"},  // the clock set back counts as no time
      {7200, 6, 6, "2021/1/11 16:30:00"},
      // 5 s left: the spin comes after 5 s away and the countdown starts again.
      {1799, 2, 3, "2021/1/11 16:00:06", "2021/1/11 16:00:05"},
      {4, 2, 2, "2021/1/11 16:00:01", "2021/1/11 16:00:05"},
      {5, 2, 3, "2021/1/11 16:30:00", "2021/1/11 16:00:05"},
      {100, 2, 2, "2021/1/11 16:08:20", "2021/1/11 16:10:00"},
  };
  for (const Case& c : cases) {
    Progress().SetTurnTimer(c.timerBefore);
    Progress().SetTurnFreeNum(c.before);
    SetAway(c.away);
    FreeSpinTimer::CatchUp(Progress(), FreeSpinTimer::SecondsAway());
    EXPECT_EQ(Progress().TurnFreeNum(), c.after) << c.away << " s away";
    EXPECT_EQ(Progress().TurnTimer(), c.timer) << c.away << " s away";
  }
}

TEST_F(WheelClockTest, DamagedTimesAreResetAndLogged) {
  Progress().SetTurnTimer("soon");
  // Read gives the start value and also writes it back, so the damaged text is gone from the
  // record.
  EXPECT_EQ(foundation::FormatDateText(FreeSpinTimer::Read(Progress())), FreeSpinTimer::kStart);
  EXPECT_EQ(Progress().TurnTimer(), FreeSpinTimer::kStart);
  EXPECT_TRUE(Logged("TurnTimer holds \"soon\""));

  Progress().SetLastTime("yesterday");
  EXPECT_EQ(FreeSpinTimer::SecondsAway(), 0);
  EXPECT_TRUE(Logged("Stored \"LastTime\" holds \"yesterday\""));
  EXPECT_EQ(FreeSpinTimer::SecondsAway(), 0) << "the stamp is now a good one";
}

TEST_F(WheelClockTest, TheWeekCountsWholeDaysFromTheFirstOpening) {
  auto& prefs = foundation::PrefsData::Instance();
  EXPECT_EQ(WishCalendar::DaysSinceWeekStart(), 0);
  EXPECT_TRUE(prefs.HasKey("WishweekTime")) << "the first opening starts the weeks";
  const std::vector<std::pair<int, int>> cases = {{14, 14}, {-3, -3}};
  for (auto [back, days] : cases) {
    // The extra hour keeps clear of a day boundary. For 14 the start lies 337 h back, 14 whole
    // days; for -3 it lies 73 h ahead, and the part day is cut towards zero, giving -3 and not -4.
    prefs.SetString("WishweekTime", foundation::FormatDateText(foundation::ToLocal(
                                        foundation::Now() - std::chrono::hours(24 * back + (back < 0 ? -1 : 1)))));
    EXPECT_EQ(WishCalendar::DaysSinceWeekStart(), days);
  }
  prefs.SetString("WishweekTime", "garbage");
  EXPECT_EQ(WishCalendar::DaysSinceWeekStart(), 0);
  EXPECT_TRUE(Logged("WishweekTime holds \"garbage\""));
  EXPECT_EQ(prefs.GetString("WishweekTime", ""), foundation::FormatDateText(foundation::LocalNow()));
}

TEST_F(WheelClockTest, TheDailyResetTopsTicketsUpToTwoAndGivesThreeAdvertWishes) {
  struct Case {
    int tickets, flag, ticketsAfter, flagAfter;
  };
  // With the flag at 0 the tickets are raised to 2 but not lowered, so 5 stays 5; with the flag at
  // 1 they are left as they are, so 0 stays 0.
  const std::vector<Case> cases = {{5, 0, 5, 1}, {1, 0, 2, 1}, {0, 0, 2, 1}, {0, 1, 0, 1}};
  auto& prefs = foundation::PrefsData::Instance();
  for (const Case& c : cases) {
    // Without the stored day the next DailyReset takes it for a new day.
    prefs.Delete("WishNum");
    Progress().SetWishFreeNum(c.tickets);
    Progress().SetWishFreeDayNum(c.flag);
    Progress().SetWishAdsNum(0);
    WishCalendar::DailyReset(Progress());
    EXPECT_EQ(Progress().WishFreeNum(), c.ticketsAfter) << c.tickets << " tickets, flag " << c.flag;
    EXPECT_EQ(Progress().WishFreeDayNum(), c.flagAfter);
    EXPECT_EQ(Progress().WishAdsNum(), 3);
  }
  // The same day again changes nothing.
  Progress().SetWishAdsNum(1);
  Progress().SetWishFreeNum(0);
  // Tickets and flag would both allow a top-up here; the stored day alone prevents it.
  Progress().SetWishFreeDayNum(0);
  WishCalendar::DailyReset(Progress());
  EXPECT_EQ(Progress().WishAdsNum(), 1);
  EXPECT_EQ(Progress().WishFreeNum(), 0);

  // An unreadable day counts as a new one.
  prefs.SetString("WishNum", "broken");
  WishCalendar::DailyReset(Progress());
  EXPECT_EQ(Progress().WishAdsNum(), 3);
  EXPECT_TRUE(Logged("Stored \"WishNum\" holds \"broken\""));
}

}  // namespace
