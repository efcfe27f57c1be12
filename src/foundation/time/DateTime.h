#pragma once
// Wall-clock time as the game stores it: local calendar times written as
// date texts ("2020/7/23 17:10:00", that is yyyy/M/d H:mm:ss) and the 64-bit
// binary date-time form kept in the progress record.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

using TimePoint = std::chrono::system_clock::time_point;

// A local calendar time to the second.
struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  auto operator<=>(const DateTime&) const = default;
};

// The game's "now"; tests pin it.
TimePoint Now();
void SetNowForTesting(std::optional<TimePoint> now);

DateTime ToLocal(TimePoint t);
TimePoint FromLocal(const DateTime& local);
DateTime LocalNow();

// "yyyy/M/d H:mm:ss".
std::string FormatDateText(const DateTime& local);
// Accepts every text FormatDateText writes, and month, day and hour with a
// leading zero; nullopt for anything else (other forms, fields out of range,
// trailing text).
std::optional<DateTime> ParseDateText(std::string_view text);

// The binary form of a local time: universal-time ticks (100 ns since
// 0001-01-01) with the top bit set, so its decimal text is negative.
std::int64_t ToBinary(TimePoint t);
std::optional<TimePoint> FromBinary(std::int64_t binary);
// The instant a binary date-time stands for, as UTC ticks (which may lie
// outside what TimePoint holds). UTC and local kinds carry UTC ticks; the
// unspecified kind is a wall-clock time, read as local time. nullopt for
// values .NET refuses.
std::optional<std::int64_t> BinaryToUtcTicks(std::int64_t binary);

}  // namespace foundation
