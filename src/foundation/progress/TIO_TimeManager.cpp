#include "foundation/progress/TIO_TimeManager.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"
#include "foundation/store/StoredValues.h"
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
  std::string stamp = PlayerProgress::Instance().GameData().LastTime();
  std::optional<TimePoint> last;
  if (std::optional<std::int64_t> binary = ParseInt64(stamp)) last = FromBinary(*binary);
  TimePoint now = Now();
  // The default of LastTime is now: no time away.
  if (!last) {
    PrefsData::Instance().ReportBadValue(ConstClass::LastTime, stamp, "a binary date-time");
    last = now;
  }
  switch (type) {
    case TimeType::Hour: return Whole<std::chrono::hours>(now, *last);
    case TimeType::Second: return Whole<std::chrono::seconds>(now, *last);
    case TimeType::Minute: break;
  }
  return Whole<std::chrono::minutes>(now, *last);
}

}  // namespace foundation
