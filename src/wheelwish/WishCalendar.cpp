/*
 * Counts the days since the stored week start and hands out the daily wish allowances. Both work
 * from stamps kept under ConstClass keys, and DailyReset does nothing until its stamp says a new
 * day has begun.
 */
#include "wheelwish/WishCalendar.h"

#include <chrono>
#include <string>

#include "foundation/helpers/Helper.h"
#include "foundation/progress/GameData.h"
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"
#include "foundation/time/DateTime.h"
#include "platform/core/Log.h"

namespace wheelwish {

int WishCalendar::DaysSinceWeekStart() {
  using foundation::ConstClass;
  foundation::PrefsData& prefs = foundation::PrefsData::Instance();
  const std::string nowText = foundation::FormatDateText(foundation::LocalNow());
  // With no stamp stored, the current time stands in and the result is 0.
  const std::string text = prefs.GetString(ConstClass::WishweekTime, nowText);
  std::optional<foundation::DateTime> start = foundation::ParseDateText(text);
  if (!start) {
    platform::Log::Warn(std::string(ConstClass::WishweekTime) + " holds \"" + text +
                        "\", which is not a date; the weeks start again today");
    prefs.SetString(ConstClass::WishweekTime, nowText);
    return 0;
  }
  // The stamp is local time, so it is converted before subtracting.
  const auto span = foundation::Now() - foundation::FromLocal(*start);
  // Counts full 24-hour spans, not midnights: 47 hours give 1.
  return int(std::chrono::duration_cast<std::chrono::hours>(span).count() / 24);
}

void WishCalendar::DailyReset(foundation::GameData& data) {
  using foundation::ConstClass;
  // A damaged stamp reads as no stamp (logged by the store): a new day.
  const bool newDay = foundation::Helper::IsNewDay(true, ConstClass::WishNum);
  if (!newDay) return;
  if (data.WishFreeDayNum() == 0) {
    // Raises a low count to kTopUpTickets; two or more tickets stay as they are.
    if (data.WishFreeNum() <= 1) data.SetWishFreeNum(kTopUpTickets);
    data.SetWishFreeDayNum(1);
  }
  // Set, not added, so unused adverts do not carry over.
  data.SetWishAdsNum(kDailyAdverts);
  foundation::Helper::SetNewDay(ConstClass::WishNum);
}

}  // namespace wheelwish
