/*
 * Checks the day-change test, which compares a date text kept in the store under a key with the
 * current time, and the switch that shows or hides a canvas group. The date tests write the stored
 * text, fix the clock through the store fixture, and then look at both the answer and what the
 * call wrote back.
 */
#include <gtest/gtest.h>

#include "foundation/helpers/Helper.h"
#include "platform/scene/CanvasGroup.h"
#include "foundation/store/StoreFixture.h"

namespace {

using foundation::DateTime;
using foundation::Helper;

class HelperTest : public foundation::testing_support::StoreFixture {};

TEST_F(HelperTest, IsNewDayComparesYearThenMonthThenDay) {
  struct Case {
    const char* stored;
    DateTime now;
    bool newDay;
  };
  // The answers fit one rule: the day is new as soon as the year, the month or the day of the
  // month is greater now than in the stored text. So 2024/5/20 against 2024/4/25 is new because 25
  // > 20, though the stored date lies in the future.
  const Case cases[] = {
      {"2023/12/31 23:00:00", {2024, 1, 1, 0, 1, 0}, true},    // year
      {"2024/3/31 8:00:00", {2024, 4, 1, 8, 0, 0}, true},      // month
      {"2024/4/5 0:00:00", {2024, 4, 5, 23, 59, 59}, false},   // same day
      {"2024/4/4 23:59:59", {2024, 4, 5, 0, 0, 0}, true},      // day
      {"2024/5/20 9:00:00", {2024, 4, 25, 9, 0, 0}, true},     // clock set back: 20 < 25
      {"2024/5/26 9:00:00", {2024, 4, 25, 9, 0, 0}, false},    // clock set back: 26 > 25
      {"2025/1/1 0:00:00", {2024, 12, 31, 0, 0, 0}, true},     // clock set back a year: month 1 < 12
  };
  for (const Case& c : cases) {
    store().SetString("Signin", c.stored);
    PinNow(c.now);
    EXPECT_EQ(Helper::IsNewDay(false, "Signin"), c.newDay) << c.stored;
  }
}

TEST_F(HelperTest, AnAbsentKeyStoresYesterdayUntilSetNewDay) {
  PinNow({2024, 3, 1, 17, 10, 5});
  EXPECT_TRUE(Helper::IsNewDay(true, "CollectNewDay"));
  EXPECT_EQ(store().GetString("CollectNewDay"), "2024/2/29 17:10:05");
  // Asking does not move the stored date on, so the answer stays true until SetNewDay writes the
  // present time.
  EXPECT_TRUE(Helper::IsNewDay(false, "CollectNewDay"));
  Helper::SetNewDay("CollectNewDay");
  EXPECT_EQ(store().GetString("CollectNewDay"), "2024/3/1 17:10:05");
  EXPECT_FALSE(Helper::IsNewDay(false, "CollectNewDay"));
}

TEST_F(HelperTest, ATextThatIsNotADateCountsAsAbsent) {
  store().SetString("Task", "yesterday");
  EXPECT_TRUE(Helper::IsNewDay(false, "Task"));
  // The unreadable text was replaced by the time one day before the fixture's clock, although the
  // flag passed was false.
  EXPECT_EQ(store().GetString("Task"), "2024/4/24 10:30:00");
}

TEST(HelperSetActive, ShowsAndHidesTheGroup) {
  platform::CanvasGroup group;
  Helper::SetActive(group, false);
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_FALSE(group.interactable);
  EXPECT_FALSE(group.blocksRaycasts);
  Helper::SetActive(group, true);
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_TRUE(group.interactable);
  EXPECT_TRUE(group.blocksRaycasts);
}

}  // namespace
