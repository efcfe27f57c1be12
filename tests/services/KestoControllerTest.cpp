/*
 * Checks the statistics that KestoController keeps across launches: the day counters, the app_open
 * and app_run events and the user info sent with them. Start, from the fixture, begins a run at a
 * pinned time with empty records while the stored settings stay, so several calls in one test act
 * as several launches. The controller's JSON reaches a recording bridge, and Named picks out the
 * events of one name. Other tests cover damaged stored times, the caller's own parameters and the
 * first launch of a day.
 */
#include <gtest/gtest.h>

#include "foundation/store/PrefsData.h"
#include "services/SDKLocalData.h"
#include "services/StatsFixture.h"
#include "services/Tov/CurrentBundleVersion.h"

using platform::LogLevel;
using services::KestoController;
using services::SDKLocalData;

namespace {

class KestoControllerTest : public services::testing_support::StatsFixture {
 protected:
  // The three counters close each event in this fixed order. The expectations compare whole texts,
  // so a changed order or an extra key fails.
  static std::string Counters(int day, int userDay, int user24h) {
    return "\"_day\":" + std::to_string(day) + ",\"user_day\":" + std::to_string(userDay) +
           ",\"user_24h\":" + std::to_string(user24h);
  }
};

TEST_F(KestoControllerTest, LaunchesCountDaysAndPeriods) {
  const std::string version = services::Tov::CurrentBundleVersion::version;
  // Registered late in the evening, so calendar days and 24-hour periods part.
  struct Case {
    const char* name;
    foundation::TimePoint at;
    int count;
    bool lifeFirst, dayFirst;
    int fixedDay, activeDay, hourDay;
  };
  // fixedDay counts full 24-hour spans since registration, plus one: 75.5 hours give 3 + 1 = 4.
  // activeDay counts dates with a launch, so the skipped 13 March adds nothing. hourDay rises by
  // one at most per launch, once 24 hours have passed since its anchor: the last start is 51.5
  // hours after the anchor of 11 March 23:00, yet it goes from 2 to 3.
  const Case cases[] = {
      {"first start", At(2026, 3, 10, 23), 1, true, true, 1, 1, 1},
      {"same day", At(2026, 3, 10, 23, 30), 2, false, false, 1, 1, 1},
      {"next calendar day", At(2026, 3, 11, 1), 3, false, true, 1, 2, 1},
      {"day after", At(2026, 3, 12, 0, 30), 4, false, true, 2, 3, 2},
      {"fifty hours later", At(2026, 3, 14, 2, 30), 5, false, true, 4, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.at);
    EXPECT_EQ(KestoController::fixedDay, c.fixedDay);
    EXPECT_EQ(KestoController::activeDay, c.activeDay);
    EXPECT_EQ(KestoController::hourDay, c.hourDay);
    ASSERT_EQ(Named("app_open").size(), 1u);
    EXPECT_EQ(Named("app_open")[0], "{\"count\":" + std::to_string(c.count) +
                                        ",\"life_first\":" + (c.lifeFirst ? "true" : "false") +
                                        ",\"day_first\":" + (c.dayFirst ? "true" : "false") + "," +
                                        Counters(c.fixedDay, c.activeDay, c.hourDay) + "}");
    std::vector<std::string> expectedInfos;
    // The install version is sent on the very first launch alone, and ahead of the app version;
    // later launches send one info.
    if (c.lifeFirst) expectedInfos.push_back("{\"_inst_ver\":\"" + version + "\"}");
    expectedInfos.push_back("{\"_app_version\":\"" + version + "\"}");
    EXPECT_EQ(infos, expectedInfos);
  }
  EXPECT_EQ(foundation::PrefsData::Instance().GetString("RegisterTime", ""), "2026-03-10-23-00-00");
  // The 24-hour anchor moved to the last 23:00 before now, not to now.
  EXPECT_EQ(foundation::PrefsData::Instance().GetString("LastHourTime", ""), "2026-03-13-23-00-00");
}

TEST_F(KestoControllerTest, TwentyFocusedSecondsMakeAnAppRun) {
  Start(At(2026, 3, 10, 12));
  SDKLocalData::SetTotalOnLineTime(100);
  // Whole seconds are counted, so 19.5 s add 19 to the preset 100 and leave the run one short of
  // the 20 that make an app_run.
  Advance(19.5);
  EXPECT_TRUE(Named("app_run").empty());
  engine.scene().BroadcastFocus(false);
  Advance(60);
  engine.scene().BroadcastFocus(true);
  EXPECT_TRUE(Named("app_run").empty()) << "time in the background counted";
  EXPECT_EQ(SDKLocalData::TotalOnLineTime(), 119);
  // The half second from before the pause was kept: 19.5 + 1 = 20.5 gives the twentieth second.
  // The total becomes 120 and the running count returns to zero for the next app_run.
  Advance(1);
  ASSERT_EQ(Named("app_run").size(), 1u);
  EXPECT_EQ(Named("app_run")[0], "{\"_duration\":20," + Counters(1, 1, 1) + "}");
  EXPECT_EQ(infos.back(), "{\"_active_duration\":120}");
  EXPECT_EQ(SDKLocalData::OnLineTime(), 0);
  Advance(20);
  EXPECT_EQ(Named("app_run").size(), 2u);
}

TEST_F(KestoControllerTest, ARunStartsItsOwnCountAtZero) {
  Start(At(2026, 3, 10, 12));
  Advance(15.5);
  Start(At(2026, 3, 10, 12, 5));
  Advance(15.5);
  EXPECT_TRUE(Named("app_run").empty());
  // Both runs add to the stored total, 15 + 15 = 30. Had the second run carried on from the first
  // one's 15, it would have passed 20 and sent an app_run.
  EXPECT_EQ(SDKLocalData::TotalOnLineTime(), 30);
}

TEST_F(KestoControllerTest, TheCallersMapIsCopiedAndTheCountersWin) {
  Start(At(2026, 3, 10, 12));
  // Two keys collide with the counters on purpose: 99 and 7 must give way to 1 and 1, while the
  // item stays in front of them.
  const services::AnalyticsParams mine{{"_day", 99}, {"item", std::string("hat")}, {"user_24h", 7}};
  KestoController::OnNewEvent("probe", mine);
  EXPECT_EQ(Named("probe").back(), "{\"item\":\"hat\"," + Counters(1, 1, 1) + "}");
  EXPECT_EQ(mine.size(), 3u);
  KestoController::OnNewEvent("bare");
  EXPECT_EQ(Named("bare").back(), "{" + Counters(1, 1, 1) + "}");
}

TEST_F(KestoControllerTest, UnreadableOrFutureTimesAreRepairedNotFatal) {
  auto& prefs = foundation::PrefsData::Instance();
  prefs.SetString("RegisterTime", "not a time");
  // This text has the right shape but names a day that does not exist, so checking the pattern
  // alone would let it through.
  prefs.SetString("LastOpenTime", "2026-02-30-10-00-00");
  prefs.SetString("LastHourTime", "2026-03-20-08-00-00");  // the clock was set back
  prefs.SetString("lastDay", "yesterday-ish");
  prefs.SetInt("UserHourDay", 4);
  Start(At(2026, 3, 10, 12));
  EXPECT_EQ(KestoController::fixedDay, 1);
  // Repairing the anchor must not cost the player the stored count: it stays at 4 and the anchor
  // becomes the present time.
  EXPECT_EQ(KestoController::hourDay, 4);
  EXPECT_EQ(prefs.GetString("RegisterTime", ""), "2026-03-10-12-00-00");
  EXPECT_EQ(prefs.GetString("LastHourTime", ""), "2026-03-10-12-00-00");
  EXPECT_TRUE(
      Logged(LogLevel::Warning, "\"RegisterTime\" is not a local time text (\"not a time\"); counted as missing"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "\"lastDay\" is not a date text (\"yesterday-ish\"); counted as yesterday"));
  ASSERT_EQ(Named("app_open").size(), 1u);

  // A registration in the future still makes day 1; so does 24 h later.
  prefs.SetString("RegisterTime", "2026-04-01-00-00-00");
  // This start is 25 hours after the repaired anchor, so hourDay goes from 4 to 5, while the
  // future registration holds fixedDay at 1.
  Start(At(2026, 3, 11, 13));
  EXPECT_EQ(KestoController::fixedDay, 1);
  EXPECT_EQ(KestoController::hourDay, 5);
}

TEST_F(KestoControllerTest, TheFirstLaunchOfTheDayIsAnsweredOnce) {
  foundation::SetNowForTesting(At(2026, 3, 10, 12));
  EXPECT_TRUE(SDKLocalData::IsTodayFirstLaunch());
  // Asking changes the stored answer: the first call records the day, so a second caller on the
  // same day gets false.
  EXPECT_FALSE(SDKLocalData::IsTodayFirstLaunch());
  // The next day of a later month and of an earlier day number.
  foundation::SetNowForTesting(At(2026, 4, 1, 8));
  EXPECT_TRUE(SDKLocalData::IsTodayFirstLaunch());
  // A clock set back is not a new day.
  foundation::SetNowForTesting(At(2026, 3, 31, 8));
  EXPECT_FALSE(SDKLocalData::IsTodayFirstLaunch());
}

}  // namespace
