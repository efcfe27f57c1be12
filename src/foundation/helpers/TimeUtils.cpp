/*
 * Writes a local date and time as dash-joined text and reads it back. Reading cuts the text into
 * pieces, checks the shape of each, then checks that the numbers form a real date and time. Either
 * failure raises the same error, so a caller never receives a half-filled value.
 */
#include "foundation/helpers/TimeUtils.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <vector>

#include "foundation/core/FormatError.h"

namespace foundation {

namespace {

// The digit check comes first because from_chars would accept a minus sign and stop quietly at a
// stray letter. With the four digits at most that are asked for here, the number always fits an
// int.
bool ReadDigits(std::string_view piece, std::size_t digits, int& out) {
  if (piece.size() != digits) return false;
  for (char c : piece) {
    if (c < '0' || c > '9') return false;
  }
  std::from_chars(piece.data(), piece.data() + piece.size(), out);
  return true;
}

}  // namespace

std::string TimeUtils::GetLocalTimeString(const DateTime& dt) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d-%02d-%02d-%02d", dt.year, dt.month, dt.day, dt.hour, dt.minute,
                dt.second);
  return buffer;
}

std::string TimeUtils::GetLocalNowTimeString() { return GetLocalTimeString(LocalNow()); }

DateTime TimeUtils::LocalTimeStringToDateTime(std::string_view s) {
  std::vector<std::string_view> pieces;
  std::string_view rest = s;
  while (pieces.size() < 6) {
    std::size_t dash = rest.find('-');
    pieces.push_back(rest.substr(0, dash));
    // Must leave before the next line: npos + 1 wraps to 0, so nothing would be removed and the
    // last piece would repeat. "2024-03-07" would then fill up with 07 as hour, minute and second
    // instead of failing with three pieces.
    if (dash == std::string_view::npos) break;
    rest.remove_prefix(dash + 1);
  }
  DateTime dt;
  bool ok = pieces.size() == 6 && ReadDigits(pieces[0], 4, dt.year) && ReadDigits(pieces[1], 2, dt.month) &&
            ReadDigits(pieces[2], 2, dt.day) && ReadDigits(pieces[3], 2, dt.hour) &&
            ReadDigits(pieces[4], 2, dt.minute) && ReadDigits(pieces[5], 2, dt.second);
  using namespace std::chrono;
  // Rejects dates such as 30 February. The digit check already rules out negative numbers, so only
  // upper bounds are tested for the time.
  ok = ok && year_month_day{year{dt.year}, month(dt.month), day(dt.day)}.ok() && dt.hour < 24 && dt.minute < 60 &&
       dt.second < 60;
  if (!ok) throw FormatError("\"" + std::string(s) + "\" is not a local time text");
  return dt;
}

DateTime TimeUtils::LocalTimeStringToDateTimeYMD(std::string_view s) {
  DateTime dt = LocalTimeStringToDateTime(s);
  dt.hour = dt.minute = dt.second = 0;
  return dt;
}

}  // namespace foundation
