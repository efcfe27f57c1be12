/*
 * Checks the dash-separated text form of a local time in both directions, including which texts
 * the reader refuses with a FormatError.
 */
#include <gtest/gtest.h>

#include "foundation/core/FormatError.h"
#include "foundation/helpers/TimeUtils.h"

namespace {

using foundation::DateTime;
using foundation::TimeUtils;

TEST(TimeUtils, WritesYearPlainAndOtherFieldsInTwoDigits) {
  EXPECT_EQ(TimeUtils::GetLocalTimeString({2024, 3, 7, 9, 5, 0}), "2024-03-07-09-05-00");
  EXPECT_EQ(TimeUtils::GetLocalTimeString({2024, 12, 31, 23, 59, 59}), "2024-12-31-23-59-59");
}

TEST(TimeUtils, ReadsItsOwnTextBack) {
  EXPECT_EQ(TimeUtils::LocalTimeStringToDateTime("2024-03-07-09-05-00"), (DateTime{2024, 3, 7, 9, 5, 0}));
  // Text after a complete seconds field is ignored when it follows another dash; a stray letter
  // within the field is refused, as the last rejected text shows.
  EXPECT_EQ(TimeUtils::LocalTimeStringToDateTime("2024-03-07-09-05-00-extra"), (DateTime{2024, 3, 7, 9, 5, 0}));
  EXPECT_EQ(TimeUtils::LocalTimeStringToDateTimeYMD("2024-02-29-23-05-09"), (DateTime{2024, 2, 29, 0, 0, 0}));
}

TEST(TimeUtils, RejectsOtherTexts) {
  // Covers missing fields, a month of one digit, a year of two, 29 February in a common year, hour
  // 24, minute 60 and a letter among the digits.
  for (const char* text : {"", "2024-03-07", "2024-3-07-09-05-00", "24-03-07-09-05-00", "2023-02-29-00-00-00",
                           "2024-03-07-24-00-00", "2024-03-07-09-60-00", "2024-03-07-09-05-0x"}) {
    EXPECT_THROW(TimeUtils::LocalTimeStringToDateTime(text), foundation::FormatError) << text;
  }
}

}  // namespace
