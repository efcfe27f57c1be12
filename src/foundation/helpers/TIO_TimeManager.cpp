#include "foundation/helpers/TIO_TimeManager.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "foundation/core/FormatError.h"
#include "foundation/progress/GameData.h"
#include "foundation/tables/CommonData.h"
#include "foundation/time/DateTime.h"

namespace foundation {

namespace {

// Whole units from `last` to `now`, truncated toward zero (as duration_cast
// does) and held to the int range.
template <typename Unit>
int Whole(TimePoint now, TimePoint last) {
  using namespace std::chrono;
  // Nanosecond time points subtract safely only within about 292 years; a
  // stamp further off is measured in whole seconds.
  seconds rough = duration_cast<seconds>(now.time_since_epoch()) - duration_cast<seconds>(last.time_since_epoch());
  auto count = abs(rough) < hours(24 * 365 * 200) ? duration_cast<Unit>(now - last).count()
                                                  : duration_cast<Unit>(rough).count();
  if (count > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (count < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(count);
}

}  // namespace

int TIO_TimeManager::GetOfflineTimeToInt(TimeType type) {
  std::string stamp = CommonData::Instance().GameData().LastTime();
  std::int64_t binary = 0;
  auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), binary);
  std::optional<TimePoint> last;
  if (error == std::errc() && end == stamp.data() + stamp.size()) last = FromBinary(binary);
  if (!last) throw FormatError("LastTime holds \"" + stamp + "\", which is not a binary date-time");
  TimePoint now = Now();
  switch (type) {
    case TimeType::Hour: return Whole<std::chrono::hours>(now, *last);
    case TimeType::Second: return Whole<std::chrono::seconds>(now, *last);
    case TimeType::Minute: break;
  }
  return Whole<std::chrono::minutes>(now, *last);
}

}  // namespace foundation
