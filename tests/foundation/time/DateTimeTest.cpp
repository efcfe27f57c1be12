/*
 * Checks the date code in its three forms: the stored text, the broken-down local time, and the
 * 64-bit binary value that .NET uses. Conversions between a local DateTime and a UTC TimePoint go
 * through the process time zone, so tests that depend on it set TZ themselves. Both that variable
 * and the pinned clock are process-wide state, which TearDown restores. Expected instants are
 * built directly in UTC and so do not rely on the conversions under test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "foundation/time/DateTime.h"

namespace foundation {
namespace {

using namespace std::chrono;

// Local conversions depend on the zone; each test sets a fixed one.
class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // The text is copied because a later setenv may invalidate the pointer from getenv. Whether
    // the variable existed is kept separately, since an empty TZ is not the same as an unset one.
    if (tz) savedTz_ = tz;
    hadTz_ = tz != nullptr;
  }
  void TearDown() override {
    if (hadTz_) {
      setenv("TZ", savedTz_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    // The C library keeps its own zone data, so it has to be told to read the restored variable
    // again.
    tzset();
    SetNowForTesting(std::nullopt);
  }
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

  // Builds an instant from calendar fields through sys_days, which counts in UTC and ignores the
  // process zone.
  static TimePoint Utc(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
  }

 private:
  std::string savedTz_;
  bool hadTz_ = false;
};

// POSIX zone strings count hours west of Greenwich as positive, so the minus sign here means ahead
// of UTC.
constexpr const char* kChina = "CST-8";                               // UTC+8, no daylight saving
// Summer time runs from the last Sunday of March (month 3, week 5, day 0) to the last Sunday of
// October, ending at 3:00 local time.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";  // UTC+1, +2 in summer

TEST_F(DateTimeTest, FormatsAndParsesTheStoredForm) {
  struct Case {
    DateTime time;
    const char* text;
  };
  // The written form pads the year to four digits and minutes and seconds to two, but leaves
  // month, day and hour unpadded, as in "2024/12/31 0:00:05".
  const Case cases[] = {
      {{2020, 7, 23, 17, 10, 0}, "2020/7/23 17:10:00"}, {{2021, 1, 11, 16, 30, 0}, "2021/1/11 16:30:00"},
      {{2024, 12, 31, 0, 0, 5}, "2024/12/31 0:00:05"},  {{2024, 2, 29, 23, 59, 59}, "2024/2/29 23:59:59"},
      {{1, 1, 1, 0, 0, 0}, "0001/1/1 0:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDateText(c.time), c.text);
    EXPECT_EQ(ParseDateText(c.text), c.time) << c.text;
  }
  // Parsing is wider than formatting: padded months, days and hours are accepted too, though they
  // would not be written that way.
  EXPECT_EQ(ParseDateText("2020/07/03 09:05:00"), (DateTime{2020, 7, 3, 9, 5, 0}));
  EXPECT_EQ(ParseDateText("2000/2/29 0:00:00"), (DateTime{2000, 2, 29, 0, 0, 0}));
}

TEST_F(DateTimeTest, RefusesOtherTexts) {
  // The whole text must match, so stray spaces, trailing characters and other separators are
  // refused. Year, minutes and seconds need their exact digit counts, while month, day and hour
  // take one or two. The day is checked against the real calendar: 1900 is not a leap year, being
  // divisible by 100 but not by 400, whereas 2000 above is.
  for (const char* text : {"",
                           "2020/7/23",
                           "2020/7/23 17:10",
                           "2020/7/23 17:10:00 ",
                           " 2020/7/23 17:10:00",
                           "2020/7/23 17:10:00x",
                           "2020/7/23  17:10:00",
                           "2020-7-23 17:10:00",
                           "2020/7/23T17:10:00",
                           "20/7/23 17:10:00",
                           "+020/7/23 17:10:00",
                           "2020/123/1 0:00:00",
                           "2020/7/23 017:10:00",
                           "2020/7/23 17:1:00",
                           "2020/7/23 17:10:0",
                           "2020/7/23 17:100:00",
                           "0000/1/1 0:00:00",
                           "2020/0/1 0:00:00",
                           "2020/13/1 0:00:00",
                           "2020/7/0 0:00:00",
                           "2020/7/32 0:00:00",
                           "2020/4/31 0:00:00",
                           "2021/2/29 0:00:00",
                           "1900/2/29 0:00:00",
                           "2020/7/23 24:00:00",
                           "2020/7/23 17:60:00",
                           "2020/7/23 17:10:60",
                           "7/23/2020 5:10:00 PM"}) {
    EXPECT_FALSE(ParseDateText(text)) << '"' << text << '"';
  }
}

TEST_F(DateTimeTest, NowCanBePinned) {
  const TimePoint pinned = Utc(2024, 3, 7, 1, 5);
  SetNowForTesting(pinned);
  EXPECT_EQ(Now(), pinned);
  Zone(kChina);
  EXPECT_EQ(LocalNow(), (DateTime{2024, 3, 7, 9, 5, 0}));
  SetNowForTesting(std::nullopt);
  // The real clock moves on between the two readings, so they are compared with a tolerance.
  EXPECT_LT(abs(Now() - system_clock::now()), minutes{1});
}

TEST_F(DateTimeTest, LocalConversionsFollowTheZone) {
  struct Case {
    const char* zone;
    TimePoint utc;
    DateTime local;
  };
  // The cases cover a change of year, with 20:00 UTC on 31 December being 4:00 on 1 January at
  // UTC+8, and both offsets of the European zone. The last instant is one second before 1970, or
  // -1 as a time_t, a value mktime also returns on failure; it must still convert as a normal
  // time.
  const Case cases[] = {
      {kChina, Utc(2020, 7, 23, 9, 10), {2020, 7, 23, 17, 10, 0}},
      {kChina, Utc(2023, 12, 31, 20, 0), {2024, 1, 1, 4, 0, 0}},
      {kCentralEurope, Utc(2024, 1, 15, 11, 0), {2024, 1, 15, 12, 0, 0}},
      {kCentralEurope, Utc(2024, 7, 1, 10, 0), {2024, 7, 1, 12, 0, 0}},
      {"UTC0", Utc(1969, 12, 31, 23, 59, 59), {1969, 12, 31, 23, 59, 59}},
  };
  for (const Case& c : cases) {
    Zone(c.zone);
    EXPECT_EQ(ToLocal(c.utc), c.local) << c.zone;
    EXPECT_EQ(FromLocal(c.local), c.utc) << c.zone;
  }
  Zone("UTC0");
  // The fraction of a second is dropped and not rounded, so 23:59:59.999 stays in 2023.
  EXPECT_EQ(ToLocal(Utc(2024, 1, 1) - milliseconds{1}), (DateTime{2023, 12, 31, 23, 59, 59}));
  // An unrepresentable early date is held at the lowest TimePoint instead of wrapping round to
  // some other instant.
  EXPECT_EQ(FromLocal({1, 1, 1, 0, 0, 0}), TimePoint::min());  // beyond what TimePoint holds
}

// Ticks are 100 ns since 0001-01-01 UTC: 2000-01-01 is 630822816000000000,
// and 1970-01-01 is 621355968000000000 (719162 days). A local time stores its
// UTC ticks with the top bit set, so the value is that minus 2^63.
TEST_F(DateTimeTest, BinaryFormOfLocalTimes) {
  struct Case {
    TimePoint utc;
    std::int64_t binary;
  };
  // The last case adds 1234500 ns, which is 12345 ticks of 100 ns, to show that the fraction
  // survives to tick precision in both directions.
  const Case cases[] = {
      {Utc(1970, 1, 1), -8602016068854775808},
      {Utc(2000, 1, 1), -8592549220854775808},
      // 2020/7/23 17:10:00 at UTC+8 = 09:10 UTC: 18466 days after 1970-01-01 plus 33000 s,
      // 1595495400 s, so 637310922000000000 ticks.
      {Utc(2020, 7, 23, 9, 10), -8586061114854775808},
      {Utc(2024, 3, 7, 1, 5) + nanoseconds{1234500}, -8584918333854775808 + 12345},
  };
  for (const char* zone : {kChina, kCentralEurope}) {
    Zone(zone);  // the stored value is the same instant whatever the zone
    for (const Case& c : cases) {
      EXPECT_EQ(ToBinary(c.utc), c.binary) << zone;
      EXPECT_EQ(FromBinary(c.binary), c.utc) << zone;
      // The flag for a local time is the sign bit, so these values are negative.
      EXPECT_LT(c.binary, 0);
    }
  }
  // Finer than a tick is dropped.
  EXPECT_EQ(ToBinary(Utc(2000, 1, 1) + nanoseconds{99}), -8592549220854775808);
}

TEST_F(DateTimeTest, BinaryKindsAndLimits) {
  Zone(kChina);
  // The two highest bits hold the kind and the 62 below them the ticks. They are combined as
  // unsigned numbers and converted to the signed stored type at the end.
  constexpr std::uint64_t kLocal = 0x8000'0000'0000'0000;
  constexpr std::uint64_t kUtc = 0x4000'0000'0000'0000;
  constexpr std::int64_t kY2k = 630822816000000000;
  // At 10,000,000 ticks per second this is 288,000,000,000 ticks. The wrapped sample below uses
  // 36,000,000,000 in the same unit, which is one hour before tick 0.
  constexpr std::int64_t kEightHours = 8 * 3600 * 10'000'000LL;
  auto binary = [](std::uint64_t bits) { return static_cast<std::int64_t>(bits); };

  // A sample written by .NET: ticks 1010101010 (year 1) flagged local.
  EXPECT_EQ(BinaryToUtcTicks(binary(0x8000'0000'3C34'EB12)), 1010101010);
  // The tick count itself is valid, as the check above shows; it is the narrower TimePoint that
  // cannot hold it, so FromBinary gives no value.
  EXPECT_FALSE(FromBinary(binary(0x8000'0000'3C34'EB12))) << "year 1 is beyond TimePoint";
  // Local times east of Greenwich just after 0001-01-01 are stored wrapped below 2^62.
  EXPECT_EQ(BinaryToUtcTicks(binary(kLocal | (0x4000'0000'0000'0000 - 36'000'000'000))), -36'000'000'000);
  // A value flagged as UTC comes back without a shift, even though the zone in force is UTC+8.
  EXPECT_EQ(BinaryToUtcTicks(binary(kUtc | kY2k)), kY2k);
  EXPECT_EQ(FromBinary(binary(kUtc | kY2k)), Utc(2000, 1, 1));
  // No kind: a wall-clock time, taken as local (UTC+8 here).
  EXPECT_EQ(BinaryToUtcTicks(kY2k), kY2k - kEightHours);
  // Midnight on 1 January 2000 at UTC+8 is 16:00 UTC on the day before.
  EXPECT_EQ(FromBinary(kY2k), Utc(1999, 12, 31, 16));
  // Beyond 9999-12-31.
  EXPECT_FALSE(BinaryToUtcTicks(3'155'378'976'000'000'000));
  // This tick count is the first one of year 10000, so the limit is exclusive. The local case
  // below lies above that limit and yet far short of 2^62, so it cannot be read as a wrapped time
  // either.
  EXPECT_FALSE(BinaryToUtcTicks(binary(kUtc | 3'155'378'976'000'000'000)));
  EXPECT_FALSE(BinaryToUtcTicks(binary(kLocal | 0x3000'0000'0000'0000)));
}

}  // namespace
}  // namespace foundation
