/*
 * Checks the time away, which is the pinned now minus the stored "LastTime" stamp, in whole hours,
 * minutes or seconds. LeftAgo writes a stamp through GameData and Span asks the time manager for
 * the result. A missing or unreadable stamp counts as no time away, and a span too long for an int
 * is capped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/progress/TIO_TimeManager.h"
#include "foundation/store/StoreFixture.h"

namespace {

using foundation::TimeType;
using namespace std::chrono_literals;

class TIO_TimeManagerTest : public foundation::testing_support::StoreFixture {
 protected:
  // Stamps the last-seen time `away` before the pinned now.
  void LeftAgo(std::chrono::system_clock::duration away) {
    foundation::PlayerProgress::Instance().GameData().SetLastTime(
        std::to_string(foundation::ToBinary(foundation::Now() - away)));
  }
  int Span(TimeType type) { return foundation::TIO_TimeManager::Instance().GetOfflineTimeToInt(type); }
};

TEST_F(TIO_TimeManagerTest, SpansAreWholeUnitsTruncatedTowardZero) {
  struct Case {
    std::chrono::system_clock::duration away;
    int hours, minutes, seconds;
  };
  // Rounding down would turn -599.9 seconds into -10 minutes and -600 seconds; truncating gives -9
  // and -599, the mirror of the positive case.
  const Case cases[] = {
      {0s, 0, 0, 0},
      {599s + 900ms, 0, 9, 599},
      {1200s, 0, 20, 1200},
      {2h + 59min + 59s, 2, 179, 10799},
      {-(599s + 900ms), 0, -9, -599},  // clock set back
      {-6001s, -1, -100, -6001},
  };
  for (const Case& c : cases) {
    LeftAgo(c.away);
    EXPECT_EQ(Span(TimeType::Hour), c.hours);
    EXPECT_EQ(Span(TimeType::Minute), c.minutes);
    EXPECT_EQ(Span(TimeType::Second), c.seconds);
    // A value outside the enum is answered in minutes.
    EXPECT_EQ(Span(static_cast<TimeType>(7)), c.minutes);
  }
}

TEST_F(TIO_TimeManagerTest, NoStampMeansNoTimeAway) {
  EXPECT_EQ(Span(TimeType::Second), 0);
  // Asking for the span also stores a stamp, since the text default is written on first read.
  EXPECT_TRUE(store().HasKey("LastTime"));
}

TEST_F(TIO_TimeManagerTest, AnAbsenceTooLongForAnIntIsCapped) {
  // An int holds about 68 years of seconds, so 560 years hit the cap, while the same span in
  // hours, about 4.9 million, fits easily.
  PinNow({2260, 1, 1, 0, 0, 0});
  store().SetString("LastTime", std::to_string(foundation::ToBinary(foundation::FromLocal({1700, 1, 1, 0, 0, 0}))));
  EXPECT_EQ(Span(TimeType::Second), std::numeric_limits<int>::max());
  // 560 years with 135 leap days, give or take the zones' offsets back then.
  EXPECT_NEAR(Span(TimeType::Hour), (560 * 365 + 135) * 24, 24);
}

TEST_F(TIO_TimeManagerTest, AStampThatIsNotABinaryDateMeansNoTimeAway) {
  for (const char* stamp : {"2024/4/25 10:30:00", "-12x", "99999999999999999999"}) {
    // Drops the cached stamp, so the next text is really read from the store. The last one is all
    // digits but too large for 64 bits.
    foundation::PlayerProgress::Reset();
    store().SetString("LastTime", stamp);
    EXPECT_EQ(Span(TimeType::Second), 0) << stamp;
  }
}

}  // namespace
