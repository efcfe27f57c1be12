/*
 * Plays the daily limit end to end on a booted game. The limits go into the store first, then the
 * game boots with the hub open, and Play moves a hand-set wall clock and the engine forward
 * together. The tests then check three outcomes: whether the break panel is open, what the hub's
 * clock reads and what the store holds. Shutdown followed by Start stands for a restart on the
 * same store, and writing the wall clock between the two stands for a new day or a device set
 * back.
 */
#include "foundation/playtime/PlayLimit.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "foundation/app/GameWorld.h"
#include "foundation/events/EventCenter.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ProbePanels.h"
#include "foundation/ports/GrownUpGate.h"
#include "foundation/ports/PlayClock.h"
#include "foundation/playtime/BreakPanel.h"
#include "foundation/playtime/HubClock.h"
#include "platform/driver/PlayDriver.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace {

using namespace foundation::testing_support;
using foundation::BreakPanel;
using foundation::DateTime;
using foundation::PanelController;
using foundation::PlayLimit;

inline constexpr char kPlayHubName[] = "RoomPanel";
using PlayHub = ProbePanel<kPlayHubName, foundation::CacheType::RealTime, foundation::PanelOrder::Canvas>;

// Time stands still here unless Play moves it or a test writes `now`, so a new day or a clock set
// back is a plain assignment.
class ManualPlayClock final : public foundation::ports::PlayClock {
 public:
  DateTime LocalNow() const override { return now; }
  DateTime now{2024, 4, 25, 10, 0, 0};
};

class PlayLimitTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    content.Template(kPlayHubName, ProbeLayout(kPlayHubName));
    content.GameLayout(BreakPanel::kName);
    content.Sheet("playtime", {"speaker", "clock", "breakDoll", "breakHand"});
    content.Sheet("dressui", {"button"});
    // Both ports are bound before Start boots the game, so the first reading of the date already
    // comes from the test's clock.
    clockBound.emplace(clock);
    gateBound.emplace(gate);
  }
  void TearDown() override {
    // The world goes down first, while the ports still lead to this fixture's clock and gate. The
    // bindings then go in the reverse order of their making.
    GameWorld::TearDown();
    gateBound.reset();
    clockBound.reset();
  }
  // Starts the game with the limits set and the hub open.
  void Start(int minutes, int noPlayAfter = -1) {
    // Stored before the boot, so the game starts with them. Zero minutes means no daily limit and
    // an hour of -1 means no closing hour, the same values that mean "off" when read back.
    store().SetInt(PlayLimit::kMinutesKey, minutes);
    store().SetInt(PlayLimit::kNoAfterHourKey, noPlayAfter);
    BootAndStart();
    PanelController::Instance().Open<PlayHub>();
    // Long stretches of play in quarter seconds.
    engine->clock().SetManualStep(0.25);
  }
  // Plays `seconds`, the wall clock moving along.
  void Play(double seconds) {
    // The wall clock moves a whole second before the engine does. A fraction would pull them
    // apart: Play(2.5) advances the engine by 2.5 seconds but the wall clock by 3, so pass whole
    // seconds.
    for (double left = seconds; left > 0; left -= 1) {
      clock.now = foundation::ToLocal(foundation::FromLocal(clock.now) + std::chrono::seconds(1));
      Advance(std::min(left, 1.0));
    }
  }
  // Find can still return a panel that has been closed and cached, so finding it is not enough to
  // call it a break.
  bool OnBreak() const {
    foundation::PanelBase* panel = PanelController::Instance().Find(BreakPanel::kName);
    return panel && !panel->isCaching;
  }
  // Null when the hub has no root, has no clock node, or the node is inactive in the hierarchy;
  // the tests treat all three as "no clock shown".
  platform::Node* HubClock() const {
    platform::Node* hub = PanelController::Instance().PanelRoot(kPlayHubName);
    platform::Node* shown = hub ? hub->Find(foundation::HubClock::kNode) : nullptr;
    return shown && shown->activeInHierarchy() ? shown : nullptr;
  }
  // Follows the pointer without a check, so assert that HubClock() is not null before the first
  // call.
  std::string ClockText() const { return HubClock()->Find("Left")->Get<platform::ui::Text>()->text(); }
  // The path is a panel's name, a colon and the node path inside that panel, as in
  // "BreakPanel:BG/More".
  bool Tap(const std::string& path) {
    platform::PlayDriver driver(*engine);
    driver.SetPanelResolver(&foundation::Game::PanelRoot);
    return driver.Tap(path);
  }

  // The grown-up passes the gate at once, or not at all.
  struct AnsweringGate final : foundation::ports::GrownUpGate {
    // The callback runs inside Ask, before it returns. With `passes` false it is dropped, and
    // `asked` still goes up, which tells a refusal from a button that did nothing.
    void Ask(std::function<void()> passed) override {
      ++asked;
      if (passes) passed();
    }
    int asked = 0;
    bool passes = true;
  };

  ManualPlayClock clock;
  AnsweringGate gate;
  // Declared after the clock and the gate, so destroyed before them even if TearDown did not reset
  // them.
  std::optional<foundation::ports::PlayClock::Binding> clockBound;
  std::optional<foundation::ports::GrownUpGate::Binding> gateBound;
};

TEST_F(PlayLimitTest, OffByDefaultPlayNeverStops) {
  BootAndStart();
  PanelController::Instance().Open<PlayHub>();
  engine->clock().SetManualStep(0.25);
  Play(2 * 60 * 60);
  EXPECT_FALSE(OnBreak());
  EXPECT_EQ(HubClock(), nullptr);
  // Play is counted with no limit set too. The stored count may trail by up to kStoreEverySeconds,
  // hence a lower bound instead of 7200 exactly.
  EXPECT_GE(store().GetInt(PlayLimit::kSecondsKey, 0), 2 * 60 * 60 - PlayLimit::kStoreEverySeconds);
}

TEST_F(PlayLimitTest, TheClockShowsFiveMinutesBeforeTheLimitAndTheBreakComesAtIt) {
  Start(15);
  // 598 seconds leave 302 of the 900, just over the five minutes at which the clock appears; two
  // more leave 300, shown as "5:00".
  Play(10 * 60 - 2);
  EXPECT_EQ(HubClock(), nullptr);
  Play(2);
  ASSERT_NE(HubClock(), nullptr);
  EXPECT_EQ(ClockText(), "5:00");
  Play(60);
  EXPECT_EQ(ClockText(), "4:00");
  Play(4 * 60 - 2);
  EXPECT_FALSE(OnBreak());
  int saves = 0;
  struct Listener {
    int* count;
    void Saw() { ++*count; }
  } listener{&saves};
  // Listening starts two seconds before the limit, so the one event counted must belong to the
  // break itself. The listener is a local and is removed while it still lives.
  foundation::EventCenter::AddListener(foundation::EventType::BreakComing, &listener, &Listener::Saw);
  Play(2);
  foundation::EventCenter::RemoveListener(foundation::EventType::BreakComing, &listener, &Listener::Saw);
  EXPECT_TRUE(OnBreak());
  EXPECT_EQ(saves, 1) << "everything is saved before the break";
  EXPECT_EQ(HubClock(), nullptr);
  // Exactly 900 here, with no allowance for a late write as in free play: the count is stored in
  // full when the break comes.
  EXPECT_EQ(store().GetInt(PlayLimit::kSecondsKey, 0), 15 * 60);
  // The break shows no close and counts no play.
  Play(60);
  EXPECT_EQ(store().GetInt(PlayLimit::kSecondsKey, 0), 15 * 60);
  EXPECT_EQ(PanelController::Instance().Find(BreakPanel::kName)->panelTransform->Find("BG/Close"), nullptr);
}

TEST_F(PlayLimitTest, OnlyTheGateReopensForFifteenMinutesOrTheRestOfTheDay) {
  Start(15);
  Play(15 * 60);
  ASSERT_TRUE(OnBreak());
  gate.passes = false;
  ASSERT_TRUE(Tap("BreakPanel:BG/More"));
  Frames(2);
  EXPECT_EQ(gate.asked, 1);
  EXPECT_TRUE(OnBreak()) << "a wrong answer keeps the break";
  gate.passes = true;
  ASSERT_TRUE(Tap("BreakPanel:BG/More"));
  Frames(2);
  EXPECT_FALSE(OnBreak());
  // "More" grants 900 seconds. After 895 the clock is showing but play goes on; the last 5 bring
  // the break back.
  Play(15 * 60 - 5);
  EXPECT_FALSE(OnBreak());
  EXPECT_NE(HubClock(), nullptr);
  Play(5);
  ASSERT_TRUE(OnBreak());
  ASSERT_TRUE(Tap("BreakPanel:BG/Day"));
  Frames(2);
  EXPECT_FALSE(OnBreak());
  // After "Day" a whole hour passes with neither break nor clock, four times what "More" gives.
  Play(60 * 60);
  EXPECT_FALSE(OnBreak());
  EXPECT_EQ(HubClock(), nullptr);
}

TEST_F(PlayLimitTest, TheCountSurvivesARestartAndACrashAndStartsAgainOnANewDay) {
  Start(15);
  Play(10 * 60 + 3);
  // A crash loses at most the last few seconds: the store has them already.
  EXPECT_GE(store().GetInt(PlayLimit::kSecondsKey, 0), 10 * 60 + 3 - PlayLimit::kStoreEverySeconds);
  Shutdown();
  Start(15);
  Play(5);
  ASSERT_NE(HubClock(), nullptr) << "the same day goes on from ten minutes";
  // 603 seconds before the restart, 5 after it and these 300 make 908, which leaves 8 to spare for
  // seconds the store had not yet received.
  Play(5 * 60);
  EXPECT_TRUE(OnBreak());
  Shutdown();
  Start(15);
  Frames(8);
  EXPECT_TRUE(OnBreak()) << "a restart at the limit shows the break at once";
  Shutdown();
  // The date changes while the game is down. Had yesterday's count been kept, the break would show
  // at once.
  clock.now = {2024, 4, 26, 9, 0, 0};
  Start(15);
  Play(10 * 60 - 2);
  EXPECT_FALSE(OnBreak());
  EXPECT_EQ(HubClock(), nullptr) << "a new day starts from zero";
}

TEST_F(PlayLimitTest, AClockSetBackGivesNoMoreTime) {
  clock.now = {2024, 4, 26, 9, 0, 0};
  Start(15);
  Play(15 * 60);
  ASSERT_TRUE(OnBreak());
  Shutdown();
  clock.now = {2024, 4, 25, 9, 0, 0};  // yesterday, by the device
  Start(15);
  Frames(8);
  EXPECT_TRUE(OnBreak());
  // The stored day stays at the later date instead of following the device back, so the full count
  // of the 26th still applies. Month and day are written without leading zeros.
  EXPECT_EQ(store().GetString(PlayLimit::kDayKey, ""), "2024/4/26");
}

TEST_F(PlayLimitTest, NoPlayAfterTheHourEvenWhenStartedLater) {
  // Five minutes before 19:00, so the clock shows almost at once although no daily limit is set;
  // 300 seconds of play reach the hour.
  clock.now = {2024, 4, 25, 18, 55, 0};
  Start(0, 19);
  Play(2);
  ASSERT_NE(HubClock(), nullptr);
  Play(5 * 60 - 2);
  EXPECT_TRUE(OnBreak());
  Shutdown();
  clock.now = {2024, 4, 25, 21, 10, 0};
  Start(0, 19);
  Frames(8);
  EXPECT_TRUE(OnBreak()) << "a start past the hour shows the break at once";
  // Setting the device back to the afternoon does not help either.
  Shutdown();
  clock.now = {2024, 4, 25, 15, 0, 0};
  Start(0, 19);
  Frames(8);
  EXPECT_TRUE(OnBreak());
}

// Neither 7 minutes nor hour 31 is accepted, and each falls back to its own "off" value instead of
// the nearest valid one.
TEST_F(PlayLimitTest, StoredNonsenseReadsAsOff) {
  store().SetInt(PlayLimit::kMinutesKey, 7);
  store().SetInt(PlayLimit::kNoAfterHourKey, 31);
  BootAndStart();
  EXPECT_EQ(PlayLimit::LimitMinutes(), 0);
  EXPECT_EQ(PlayLimit::NoPlayAfterHour(), -1);
}

// Minutes are not padded and seconds take two digits, so 61 gives "1:01". Below zero the text
// stays at "0:00".
TEST(HubClockFormat, MinutesAndSeconds) {
  EXPECT_EQ(foundation::HubClock::Format(300), "5:00");
  EXPECT_EQ(foundation::HubClock::Format(61), "1:01");
  EXPECT_EQ(foundation::HubClock::Format(9), "0:09");
  EXPECT_EQ(foundation::HubClock::Format(-4), "0:00");
}

}  // namespace
