/*
 * Boots a whole game world and checks what GameLanuch does during start-up and when the
 * application loses or regains focus. Boot builds the scene and leaves the start-up steps pending,
 * Frames then advances them, and BootAndStart carries a test past the daily resets. Tests that
 * need earlier progress write it to the store before booting, because the start-up steps read it
 * there. The results are compared in the store, the scene objects and the captured log; the clock
 * stands at 2024/4/25 10:30:00, so written dates can be matched as exact text.
 */
#include "foundation/startup/GameLanuch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "foundation/Version.h"
#include "foundation/app/GameWorld.h"
#include "foundation/loading/LoaderManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/store/ConstClass.h"
#include "foundation/tables/CommonData.h"
#include "foundation/time/DateTime.h"
#include "platform/ui/CanvasScaler.h"

namespace {

using foundation::GameLanuch;
using foundation::PanelController;
using foundation::PanelOrder;

class GameLanuchTest : public foundation::testing_support::GameWorld {};

TEST_F(GameLanuchTest, TheFiveStepsRunOnFiveConsecutiveFrames) {
  Boot();
  ASSERT_NE(GameLanuch::_instance, nullptr);
  EXPECT_TRUE(Find("Canvas/StartLoading/en")->activeSelf());
  EXPECT_FALSE(Find("Canvas/StartLoading/cn")->activeSelf());
  EXPECT_FALSE(foundation::LoaderManager::Instance().loader);

  Frames(1);  // loader, tables, layers, language
  EXPECT_TRUE(foundation::LoaderManager::Instance().loader);
  EXPECT_EQ(foundation::CommonData::Instance().GlobalInt("BGsmallID"), 12001);
  EXPECT_EQ(PanelController::Instance().Layer(PanelOrder::CanvasTips), Find("CanvasRoot/CanvasTips"));
  EXPECT_EQ(PanelController::Instance().Layer(PanelOrder::CanvasWindows), Find("CanvasRoot/CanvasWindows"));
  EXPECT_EQ(foundation::CommonData::Instance().LanguageData.At(10001).text, "Hello");
  EXPECT_EQ(foundation::PlayerProgress::Instance().GameData().BuildVersion(), std::to_string(foundation::VersionCode()))
      << "the progress record starts once the tables are in";

  Frames(1);  // platform services
  // Opening a panel that is not built leaves its name in the log, so the log dates the request:
  // absent after the second frame, present after the third.
  EXPECT_FALSE(Logged("DiceStartPanel"));
  Frames(1);  // start-up bundles and the title screen, which is not built yet
  EXPECT_TRUE(Logged("DiceStartPanel"));
  EXPECT_TRUE(Find("Canvas/StartLoading"));

  EXPECT_FALSE(store().HasKey("TaskNO6"));
  Frames(1);  // the loading picture makes way for the touch effect
  EXPECT_FALSE(Find("Canvas/StartLoading"));
  EXPECT_TRUE(Find("CanvasRoot/CanvasTips/clickPtc(Clone)"));
  // The key must still be missing after four frames, which ties the daily resets to the fifth.
  EXPECT_FALSE(store().HasKey("TaskNO6"));

  Frames(1);  // daily resets
  // A fresh store holds no earlier day, so the task counter starts at 0 and both day keys receive
  // the current time.
  EXPECT_EQ(store().GetInt("TaskNO6"), 0);
  EXPECT_EQ(store().GetString("Task"), "2024/4/25 10:30:00");
  EXPECT_EQ(store().GetString("CollectNewDay"), "2024/4/25 10:30:00");
}

TEST_F(GameLanuchTest, TheLoadingPictureFollowsTheSystemLanguage) {
  for (const char* lang : {"zh-Hans", "zh-TW"}) {
    Boot(lang);
    EXPECT_TRUE(Find("Canvas/StartLoading/cn")->activeSelf()) << lang;
    EXPECT_FALSE(Find("Canvas/StartLoading/en")->activeSelf()) << lang;
  }
}

TEST_F(GameLanuchTest, ATabletShapedScreenMakesEveryCanvasMatchHeight) {
  struct Case {
    platform::Vec2 screen;
    bool pad;
  };
  // 1536 / 2048 is 0.75 and counts as a tablet; 1080 / 1920 is 0.5625 and does not. A
  // matchWidthOrHeight of 1 scales by height, 0 by width.
  for (Case c : {Case{{1536, 2048}, true}, Case{{1080, 1920}, false}}) {
    Boot("en", c.screen);
    EXPECT_EQ(GameLanuch::_instance->IsPad, c.pad) << c.screen.x;
    for (const char* canvas : {"Canvas", "CanvasRoot"})
      EXPECT_EQ(Find(canvas)->Get<platform::ui::CanvasScaler>()->matchWidthOrHeight, c.pad ? 1.0f : 0.0f) << canvas;
  }
}

TEST_F(GameLanuchTest, DailyResetsWaitForANewDay) {
  store().SetInt("TaskNO6", 3);
  // Yesterday at 22:00 is just 12.5 hours ago, so the calendar day decides, not 24 elapsed hours:
  // the counter goes from 3 to 4. The collection day of 8:00 today is not a new day, so
  // CollectData0 stays 5.
  store().SetString("Task", "2024/4/24 22:00:00");
  store().SetString("CollectNewDay", "2024/4/25 8:00:00");
  store().SetInt("CollectData0", 5);
  BootAndStart();
  EXPECT_EQ(store().GetInt("TaskNO6"), 4);
  EXPECT_EQ(store().GetInt("CollectData0"), 5) << "the word collection was reset today already";

  BootAndStart();
  EXPECT_EQ(store().GetInt("TaskNO6"), 4) << "the same day again";
}

TEST_F(GameLanuchTest, ADamagedDayTextCountsAsANewDay) {
  store().SetString("Task", "not a date");
  BootAndStart();
  EXPECT_TRUE(Logged("\"Task\""));
  // The fallback of -1 tells a counter written as 0 from one that was not written at all.
  EXPECT_EQ(store().GetInt("TaskNO6", -1), 0);
  EXPECT_EQ(store().GetString("Task"), "2024/4/25 10:30:00");
  EXPECT_EQ(store().GetString("CollectNewDay"), "2024/4/25 10:30:00");
  EXPECT_TRUE(Find("CanvasRoot/CanvasTips/clickPtc(Clone)"));
}

TEST_F(GameLanuchTest, FocusLossRecordsTheTimeAndFocusGainRegeneratesPower) {
  store().SetInt("Power", 5);
  BootAndStart();
  engine->scene().BroadcastFocus(false);
  EXPECT_EQ(store().GetString("LastTime"), std::to_string(foundation::ToBinary(foundation::Now())));

  // 1250 s holds two whole steps of 600 s and 50 s more: power goes from 5 to 7, and the countdown
  // drops 50 s from 17:10:00 to 17:09:10.
  foundation::SetNowForTesting(foundation::Now() + std::chrono::seconds(1250));
  engine->scene().BroadcastFocus(true);
  EXPECT_EQ(foundation::DiceGameData::Instance().Power(), 7);
  EXPECT_EQ(store().GetString("PowerTime"), "2020/7/23 17:09:10");
}

TEST_F(GameLanuchTest, AnUnreadableLastTimeIsLoggedAndMeansNoTimeAway) {
  store().SetInt("Power", 5);
  store().SetString("LastTime", "garbage");
  BootAndStart();
  // Focus is gained without being lost first, because a loss would overwrite the unreadable
  // LastTime with the current time.
  engine->scene().BroadcastFocus(true);
  EXPECT_TRUE(Logged("\"LastTime\""));
  EXPECT_EQ(foundation::DiceGameData::Instance().Power(), 5);
  EXPECT_EQ(store().GetString("PowerTime"), "2020/7/23 17:10:00");
}

TEST_F(GameLanuchTest, ReturningFromTheStorePageAfterASecondOpensTheRatingReward) {
  BootAndStart();
  GameLanuch& launch = *GameLanuch::_instance;
  launch.isToStore = true;
  engine->scene().BroadcastFocus(false);
  // Half a second is below the one-second limit, so the flag stays set and the next, longer
  // absence can still open the reward.
  Advance(0.5);
  engine->scene().BroadcastFocus(true);
  EXPECT_TRUE(launch.isToStore) << "too short an absence";
  EXPECT_FALSE(Logged("RateAwardPanel"));

  engine->scene().BroadcastFocus(false);
  Advance(1.2);
  engine->scene().BroadcastFocus(true);
  EXPECT_GE(launch.exitTime, 1.0f);
  EXPECT_FALSE(launch.isToStore);
  EXPECT_TRUE(Logged("RateAwardPanel")) << "opened, though no one has built it yet";
}

}  // namespace
