/*
 * Runs the play-time statistics and the attribution object together over a scripted SDK and checks
 * which calls and online-time events reach its journal. Run begins a new run from a given total of
 * seconds, and Advance then lets that total grow. The last level sent is kept in PrefsData under
 * "OnlineTimeLvSent" and carries over from one Run to the next, which the restart cases rely on.
 */
#include <gtest/gtest.h>

#include "foundation/store/PrefsData.h"
#include "platform/attribution/ScriptedAttributionSdk.h"
#include "platform/scene/Node.h"
#include "services/AttribInit.h"
#include "services/SDKLocalData.h"
#include "services/StatsFixture.h"

using platform::LogLevel;
using platform::attribution::ScriptedAttributionSdk;
using services::AttribInit;
using services::SDKLocalData;

namespace {

class AttribInitTest : public services::testing_support::StatsFixture {
 protected:
  // A run: the statistics, then the attribution object's first frame.
  AttribInit& Run(int totalSeconds) {
    sdk.journal.clear();
    // The previous object goes, with a frame to finish, before the new total is set. Otherwise two
    // objects could check the same total and send a level twice.
    if (attrib) attrib->node().Destroy();
    Frames(1);
    SDKLocalData::SetTotalOnLineTime(totalSeconds);
    Start(At(2026, 3, 10, 12));
    services::AttributionSettings settings{"secret-dev-key", "app.dollhouse", "hits.example.com", true};
    attrib = &engine.scene().root().AddChild("AttribInit")->Add<AttribInit>(sdk, settings);
    Frames(1);
    return *attrib;
  }
  // Matches the whole line, so the event must also carry an empty parameter object, as in
  // "event:online_time_Lv.5:{}".
  int Sent(const std::string& name) const {
    return static_cast<int>(std::count(sdk.journal.begin(), sdk.journal.end(), "event:" + name + ":{}"));
  }
  int MilestonesSent() const {
    return static_cast<int>(std::count_if(sdk.journal.begin(), sdk.journal.end(),
                                          [](const std::string& line) { return line.rfind("event:online", 0) == 0; }));
  }

  ScriptedAttributionSdk sdk;
  AttribInit* attrib = nullptr;
};

TEST_F(AttribInitTest, StartsTheSdkWithTheAccountsKeys) {
  Run(0);
  const std::vector<std::string> expected{"debug:1", "host:|hits.example.com", "init:key:app.dollhouse:receiver",
                                          "start", "revenue"};
  EXPECT_EQ(sdk.journal, expected);
  for (const auto& [level, line] : logs) EXPECT_EQ(line.find("secret-dev-key"), std::string::npos) << line;
}

TEST_F(AttribInitTest, FiveMinutesOfPlaySendOneMilestone) {
  // The level is the total in minutes: 290 s plus 9.5 s stays below 300 s, one more second reaches
  // it, and 300 / 60 gives level 5.
  Run(290);
  Advance(9.5);
  EXPECT_EQ(MilestonesSent(), 0);
  Advance(1);
  EXPECT_EQ(SDKLocalData::TotalOnLineTime(), 300);
  EXPECT_EQ(Sent("online_time_Lv.5"), 1);
  Advance(30);
  EXPECT_EQ(MilestonesSent(), 1);

  // A restart at the same total does not send level 5 again.
  Run(300);
  Advance(5);
  EXPECT_EQ(MilestonesSent(), 0);
}

TEST_F(AttribInitTest, TheLastLevelIsSixtyAndTheCheckThenStops) {
  // With level 55 marked as sent, passing 3600 s leaves just level 60 to send.
  foundation::PrefsData::Instance().SetInt("OnlineTimeLvSent", 55);
  Run(3590);
  Advance(30.5);
  EXPECT_EQ(Sent("online_time_Lv.60"), 1);
  EXPECT_EQ(MilestonesSent(), 1);

  // Past the hour a run does not check at all, whatever was sent.
  foundation::PrefsData::Instance().SetInt("OnlineTimeLvSent", 0);
  Run(3600);
  // 310 s take the total past 3900 s, where another five-minute step would fall if checks still
  // ran.
  Advance(310);
  EXPECT_EQ(MilestonesSent(), 0);
}

TEST_F(AttribInitTest, ALevelMissedByACrashGoesOutWithTheNextCheck) {
  // The last run counted to 600 s but ended before its level went out.
  foundation::PrefsData::Instance().SetInt("OnlineTimeLvSent", 5);
  // The total already stands at level 10 while 5 is the last one sent, so no further play is
  // needed.
  Run(600);
  Advance(1.5);
  EXPECT_EQ(Sent("online_time_Lv.10"), 1);
}

TEST_F(AttribInitTest, ConversionCallbacksLogOnlyThatDataArrived) {
  Run(0);
  ASSERT_NE(sdk.receiver, nullptr);
  const std::string payload = R"({"af_status":"Non-organic","advertising_id":"38400000-8cf0-11bd-b23e-10b96e40000d"})";
  sdk.receiver->onConversionDataSuccess(payload);
  sdk.receiver->onAppOpenAttribution(payload);
  sdk.receiver->onConversionDataFail("network down");
  EXPECT_TRUE(Logged(LogLevel::Info, "Attribution: conversion data received"));
  EXPECT_TRUE(Logged(LogLevel::Info, "Attribution: app-open attribution received"));
  for (const auto& [level, line] : logs) EXPECT_EQ(line.find("38400000"), std::string::npos) << line;
}

}  // namespace
