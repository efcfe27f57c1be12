/*
 * Checks how GameLanuch::RegeneratePower turns the time since LastTime into power points and a
 * moved countdown. It runs on a bare store without a game world: a test writes Power, PowerTime
 * and LastTime, calls the function, then reads back the store and DiceGameData. A point stands for
 * 600 s away, and the remainder is taken off the countdown. The fixture also listens to the Power
 * and PowerTime events, so the table test can check what was announced as well as what was stored.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "foundation/progress/DiceGameData.h"
#include "foundation/events/EventCenter.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/startup/GameLanuch.h"
#include "foundation/store/StoreFixture.h"
#include "foundation/time/DateTime.h"

namespace {

using foundation::DiceGameData;
using foundation::EventCenter;
using foundation::EventType;
using foundation::GameLanuch;

class OfflinePowerTest : public foundation::testing_support::StoreFixture {
 protected:
  // The base set-up runs first so that the store is bound before DiceGameData is used.
  // DiceGameData is not among the singletons the base fixture resets, so it is reset here and
  // again in TearDown.
  void SetUp() override {
    StoreFixture::SetUp();
    DiceGameData::Reset();
    EventCenter::AddListener(EventType::Power, this, &OfflinePowerTest::OnPower);
    EventCenter::AddListener(EventType::PowerTime, this, &OfflinePowerTest::OnPowerTime);
  }
  // The listeners hold a pointer to this fixture and must be gone before it is destroyed, since
  // the next test gets a new one.
  void TearDown() override {
    EventCenter::RemoveListener(EventType::Power, this, &OfflinePowerTest::OnPower);
    EventCenter::RemoveListener(EventType::PowerTime, this, &OfflinePowerTest::OnPowerTime);
    DiceGameData::Reset();
    StoreFixture::TearDown();
  }
  void OnPower(int value) { powers.push_back(value); }
  void OnPowerTime(const std::string& value) { powerTimes.push_back(value); }

  // The player left `seconds` before the pinned now.
  void AwayFor(long long seconds) {
    auto left = foundation::Now() - std::chrono::seconds(seconds);
    store().SetString("LastTime", std::to_string(foundation::ToBinary(left)));
  }

  std::vector<int> powers;
  std::vector<std::string> powerTimes;
};

TEST_F(OfflinePowerTest, OnePointPerTenMinutesAwayUpToTen) {
  struct Case {
    int power;
    long long away;
    int powerAfter;
    const char* countdownAfter;  // from the default "2020/7/23 17:10:00"
  };
  // With 1250 s away, 1250 / 600 gives 2 points and a remainder of 50 s, so 17:10:00 becomes
  // 17:09:10. For -1300 s the division truncates toward zero: -2 points and -100 s, which moves
  // the countdown on to 17:11:40.
  const Case cases[] = {
      {5, 599, 5, "2020/7/23 17:00:01"},    // no whole point; the countdown runs on
      {5, 1200, 7, "2020/7/23 17:10:00"},   // two points
      {5, 1250, 7, "2020/7/23 17:09:10"},
      {9, 6001, 10, "2020/7/23 17:09:59"},  // over 6000 s: full at once
      {0, 7200, 10, "2020/7/23 17:10:00"},
      {3, 6000, 10, "2020/7/23 17:10:00"},  // 3 + 10 points, capped
      {8, 1800, 10, "2020/7/23 17:10:00"},  // 8 + 3 = 11, capped
      {7, 1800, 10, "2020/7/23 17:10:00"},  // exactly the cap
      {10, 1250, 10, "2020/7/23 17:09:10"}, // full: only the countdown moves
      {25, 6001, 25, "2020/7/23 17:09:59"}, // above the cap is never reduced
      {5, -1300, 3, "2020/7/23 17:11:40"},  // clock set back: the countdown grows, points go
      {5, 0, 5, "2020/7/23 17:10:00"},
  };
  for (const Case& c : cases) {
    // Both records keep what they read.
    DiceGameData::Reset();
    foundation::PlayerProgress::Reset();
    store().SetInt("Power", c.power);
    // Without this the countdown moved by the previous case would be the starting point instead of
    // the default.
    store().DeleteKey("PowerTime");
    AwayFor(c.away);
    powers.clear();
    powerTimes.clear();

    GameLanuch::RegeneratePower();

    EXPECT_EQ(DiceGameData::Instance().Power(), c.powerAfter) << c.away;
    EXPECT_EQ(store().GetInt("Power"), c.powerAfter) << c.away;
    EXPECT_EQ(store().GetString("PowerTime"), c.countdownAfter) << c.away;
    EXPECT_EQ(powerTimes, std::vector<std::string>{c.countdownAfter}) << c.away;
    // Power of 10 or more is left alone and raises no Power event. Below that one event is raised
    // even if the value stays the same, as with 599 s away.
    if (c.power > 9)
      EXPECT_TRUE(powers.empty()) << c.away;
    else
      EXPECT_EQ(powers, std::vector<int>{c.powerAfter}) << c.away;
  }
}

TEST_F(OfflinePowerTest, TheCountdownCrossesMidnightAndMonthsByTheCalendar) {
  store().SetInt("Power", 1);
  // 0:02:00 less 9 min 59 s falls on the day before, which is 29 February because 2024 is a leap
  // year.
  store().SetString("PowerTime", "2024/3/1 0:02:00");
  AwayFor(599);
  GameLanuch::RegeneratePower();
  EXPECT_EQ(store().GetString("PowerTime"), "2024/2/29 23:52:01");
}

TEST_F(OfflinePowerTest, WithoutALastTimeNothingIsGranted) {
  store().SetInt("Power", 4);
  GameLanuch::RegeneratePower();
  EXPECT_EQ(DiceGameData::Instance().Power(), 4);
  EXPECT_EQ(store().GetString("PowerTime"), "2020/7/23 17:10:00");
}

TEST_F(OfflinePowerTest, UnreadableTextsReadAsTheirDefaults) {
  // LastTime's default is now: no time away, no point.
  store().SetInt("Power", 4);
  store().SetString("LastTime", "last tuesday");
  store().SetString("PowerTime", "2020/7/23 17:10:00");
  GameLanuch::RegeneratePower();
  EXPECT_EQ(store().GetInt("Power"), 4);
  EXPECT_EQ(store().GetString("PowerTime"), "2020/7/23 17:10:00");

  // A countdown that is not a date restarts from its default.
  AwayFor(1800);
  store().SetString("PowerTime", "soon");
  DiceGameData::Reset();
  foundation::PlayerProgress::Reset();
  GameLanuch::RegeneratePower();
  EXPECT_EQ(store().GetInt("Power"), 7);
  EXPECT_EQ(store().GetString("PowerTime"), "2020/7/23 17:10:00");
}

}  // namespace
