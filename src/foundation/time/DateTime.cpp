#include "foundation/time/DateTime.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <ratio>

namespace foundation {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
// The top two bits of a binary date-time hold its kind and the low 62 its ticks; with neither bit
// set the kind is unspecified.
constexpr std::uint64_t kLocalKind = 0x8000'0000'0000'0000;
constexpr std::uint64_t kUtcKind = 0x4000'0000'0000'0000;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000;

// A function-local static exists from its first use, whatever the order in which other statics are
// initialised.
std::optional<TimePoint>& PinnedNow() {
  static std::optional<TimePoint> pinned;
  return pinned;
}

// tm counts years from 1900 and months from 0, so 2020/7 is passed as 120 and 6.
std::time_t LocalToUnixSeconds(const DateTime& local) {
  std::tm fields{};
  fields.tm_year = local.year - 1900;
  fields.tm_mon = local.month - 1;
  fields.tm_mday = local.day;
  fields.tm_hour = local.hour;
  fields.tm_min = local.minute;
  fields.tm_sec = local.second;
  fields.tm_isdst = -1;  // let the zone's rules decide
  return std::mktime(&fields);
}

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, because it indexes the table directly.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// A wall-clock tick count (no zone) as local time, in UTC ticks.
std::int64_t LocalWallTicksToUtc(std::int64_t wallTicks) {
  // The epoch is 719162 whole days after 0001-01-01; subtracting them gives the day count from
  // 1970 that sys_days expects.
  std::chrono::sys_days day{std::chrono::days{wallTicks / kTicksPerDay - kUnixEpochTicks / kTicksPerDay}};
  std::chrono::year_month_day date{day};
  std::int64_t ofDay = wallTicks % kTicksPerDay;
  std::int64_t seconds = ofDay / kTicksPerSecond;
  DateTime local{static_cast<int>(date.year()),
                 static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())),
                 static_cast<int>(seconds / 3600),
                 static_cast<int>(seconds / 60 % 60),
                 static_cast<int>(seconds % 60)};
  // mktime works in whole seconds, so the fraction of a second is added back here as ticks.
  return static_cast<std::int64_t>(LocalToUnixSeconds(local)) * kTicksPerSecond + kUnixEpochTicks +
         ofDay % kTicksPerSecond;
}

}  // namespace

TimePoint Now() {
  if (PinnedNow()) return *PinnedNow();
  return std::chrono::system_clock::now();
}

void SetNowForTesting(std::optional<TimePoint> now) { PinnedNow() = now; }

DateTime ToLocal(TimePoint t) {
  // Rounds down, not toward zero: half a second before 1970 must give second -1, not 0.
  std::time_t seconds =
      static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count());
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

// TimePoint spans about 292 years either side of 1970; dates beyond that
// (a text may say year 1) saturate instead of overflowing.
TimePoint FromLocal(const DateTime& local) {
  // The comparison is made in seconds, before the cast to the finer clock unit, because that
  // multiplication is what would overflow.
  constexpr auto kLimit = std::chrono::duration_cast<std::chrono::seconds>(TimePoint::duration::max()).count();
  auto seconds = static_cast<std::int64_t>(LocalToUnixSeconds(local));
  if (seconds >= kLimit) return TimePoint::max();
  if (seconds <= -kLimit) return TimePoint::min();
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::seconds(seconds)));
}

DateTime LocalNow() { return ToLocal(Now()); }

// Only the year, minutes and seconds are padded, as in "2020/7/23 9:05:03".
std::string FormatDateText(const DateTime& local) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d/%d/%d %d:%02d:%02d", local.year, local.month, local.day, local.hour,
                local.minute, local.second);
  return text;
}

std::optional<DateTime> ParseDateText(std::string_view text) {
  std::size_t pos = 0;
  // A field of minDigits to maxDigits decimal digits, then `separator` (none
  // after the last field).
  auto field = [&](int minDigits, int maxDigits, char separator, int& out) {
    // pos is shared by all the fields, so each one starts just after the separator the previous
    // one consumed.
    std::size_t start = pos;
    while (pos < text.size() && pos - start < static_cast<std::size_t>(maxDigits) && text[pos] >= '0' &&
           text[pos] <= '9') {
      ++pos;
    }
    if (pos - start < static_cast<std::size_t>(minDigits)) return false;
    // The run holds one to four digits by now, so the conversion cannot fail or overflow an int.
    std::from_chars(text.data() + start, text.data() + pos, out);
    // The last field must end the text, which is how trailing characters are refused.
    if (separator == '\0') return pos == text.size();
    if (pos >= text.size() || text[pos] != separator) return false;
    ++pos;
    return true;
  };
  DateTime t;
  // The || chain runs left to right and stops at the first bad field; the order of the calls is
  // the order of the text.
  if (!field(4, 4, '/', t.year) || !field(1, 2, '/', t.month) || !field(1, 2, ' ', t.day) ||
      !field(1, 2, ':', t.hour) || !field(2, 2, ':', t.minute) || !field(2, 2, '\0', t.second)) {
    return std::nullopt;
  }
  // The month is checked before DaysInMonth uses it as an index. 2023/2/29 is refused here,
  // 2024/2/29 passes.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 ||
      t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  return t;
}

// .NET stores a local time as its UTC ticks flagged local, so the value means
// the same instant in any zone.
std::int64_t ToBinary(TimePoint t) {
  // Adding the epoch moves the origin from 1970 to year 1; rounding down keeps instants before
  // 1970 in the right tick.
  std::int64_t ticks = std::chrono::floor<Ticks>(t.time_since_epoch()).count() + kUnixEpochTicks;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalKind);
}

std::optional<std::int64_t> BinaryToUtcTicks(std::int64_t binary) {
  auto bits = static_cast<std::uint64_t>(binary);
  auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  // Tested before the UTC bit, so a value with both bits set is read as local. A stored count of
  // 2^62 - 36,000,000,000 comes out as -36,000,000,000, one hour before year 1 in UTC.
  if (bits & kLocalKind) {
    // Local times just after 0001-01-01 east of Greenwich have negative UTC
    // ticks, stored wrapped below the ceiling.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // .NET refuses a value whose local time falls outside years 1 to 9999;
    // zone offsets stay within a day of UTC.
    if (ticks > kMaxTicks + kTicksPerDay) return std::nullopt;
    return ticks;
  }
  if (ticks > kMaxTicks) return std::nullopt;
  if (bits & kUtcKind) return ticks;
  return LocalWallTicksToUtc(ticks);
}

std::optional<TimePoint> FromBinary(std::int64_t binary) {
  auto ticks = BinaryToUtcTicks(binary);
  if (!ticks) return std::nullopt;
  // The clock's range in ticks; a clock coarser than ticks (microseconds, as
  // on the web) spans more than ticks can count, so every tick count fits.
  constexpr std::int64_t kLimit = std::ratio_less_equal_v<TimePoint::period, Ticks::period>
                                      ? std::chrono::duration_cast<Ticks>(TimePoint::duration::max()).count()
                                      : Ticks::max().count();
  std::int64_t sinceEpoch = *ticks - kUnixEpochTicks;
  if (sinceEpoch > kLimit || sinceEpoch < -kLimit) return std::nullopt;
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(Ticks(sinceEpoch)));
}

}  // namespace foundation
