#pragma once
// The local time text of the play-time statistics: year, month, day, hour,
// minute and second joined by "-", the year as plain decimal and every other
// field as two digits ("2024-03-07-09-05-00").
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

namespace foundation {

class TimeUtils {
 public:
  static std::string GetLocalTimeString(const DateTime& dt);
  static std::string GetLocalNowTimeString();
  // Reads the first six "-" pieces exactly as a four-digit year and two-digit
  // month, day, hour, minute and second; anything after them is ignored.
  // Raises FormatError for any other text or an impossible date.
  static DateTime LocalTimeStringToDateTime(std::string_view s);
  // As above, at midnight.
  static DateTime LocalTimeStringToDateTimeYMD(std::string_view s);
};

}  // namespace foundation
