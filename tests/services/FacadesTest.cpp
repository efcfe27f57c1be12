/*
 * Drives the service facades end to end on an engine fixture: the advert and analytics
 * controllers, the start-up through SDKManager, the SDK's event bus and the three desktop event
 * logs. A test hands SDKManager a scripted or desktop analytics SDK plus an SDKServices bundle,
 * then looks at what the controllers hold, what was logged and what reached the log files. The
 * controllers are reached through static accessors and outlive a test, so the fixture resets them
 * after each one. CountingAds and CountingAnalytics stand in for real implementations and show
 * which one was initialised.
 */
#include <gtest/gtest.h>

#include "platform/analytics/DesktopAnalyticsSdk.h"
#include "platform/analytics/ScriptedAnalyticsSdk.h"
#include "platform/core/Error.h"
#include "foundation/store/PrefsData.h"
#include "platform/attribution/DesktopAttributionSdk.h"
#include "platform/events/EventSink.h"
#include "platform/files/AtomicFile.h"
#include "services/ADS_NullSdk.h"
#include "services/DesktopAnalytics.h"
#include "services/Kesto/KestoDesktopPlatform.h"
#include "services/AdsController.h"
#include "services/AdsFixture.h"
#include "services/AnalyticsController.h"
#include "services/Kesto/KestoController.h"
#include "services/SDKManager.h"
#include "services/TovSDK/EventCenter.h"

using namespace services;
using platform::LogLevel;
using platform::analytics::DependencyStatus;
using platform::analytics::ScriptedAnalyticsSdk;

namespace {

class FacadesTest : public testing_support::EngineFixture {
 protected:
  // The controllers go before the engine, because SDKManager was given a pointer to the scene
  // root. Without the resets, a later test would find an installed service where it expects a null
  // instance.
  void TearDown() override {
    AdsController::Reset();
    AnalyticsController::Reset();
    SDKManager::Reset();
    KestoController::Reset();
    EngineFixture::TearDown();
  }
  SDKServices OnTheScene() {
    // The host is a plain pointer into the engine's scene, so the bundle must not be used once the
    // engine is gone.
    SDKServices services;
    services.host = &engine.scene().root();
    return services;
  }
};

struct CountingAds : ADS_NullSdk {
  // The count lives in the test and is held by reference, because the test gives the object away
  // when it moves the unique_ptr into the controller.
  explicit CountingAds(int& inits) : inits(inits) {}
  void InitAds() override { ++inits; }
  int& inits;
};

struct CountingAnalytics : IAnalytics {
  explicit CountingAnalytics(int& inits) : inits(inits) {}
  void InitAnalytics() override { ++inits; }
  void SetProperty(const std::string&, const std::string&) override {}
  void OnNewEvent(const std::string&) override {}
  void OnNewEvent(const std::string&, const AnalyticsParams&) override {}
  void OnNewEvent(const std::string&, const std::string&, const AnalyticsValue&) override {}
  void SendRunTime() override {}
  std::string GetOnlineParamsByKey(const std::string&) override { return ""; }
  int& inits;
};

}  // namespace

TEST_F(FacadesTest, TheFirstInstalledImplementationWins) {
  int firstAds = 0, secondAds = 0, firstAnalytics = 0, secondAnalytics = 0;
  EXPECT_EQ(AdsController::Instance().AdsInstance(), nullptr);
  EXPECT_EQ(AnalyticsController::Instance().analyticsInstance(), nullptr);

  auto ads = std::make_unique<CountingAds>(firstAds);
  // The address is taken before the move, since the unique_ptr is null afterwards and could no
  // longer say which object was installed.
  IAds* installed = ads.get();
  AdsController::Instance().Init(std::move(ads));
  AdsController::Instance().Init(std::make_unique<CountingAds>(secondAds));
  EXPECT_EQ(AdsController::Instance().AdsInstance(), installed);
  EXPECT_EQ(firstAds, 1);
  // The refused object must not be initialised either: a count of 1 here would mean that InitAds
  // ran before the controller noticed it already had a service.
  EXPECT_EQ(secondAds, 0);

  AnalyticsController::Instance().InitAnalytics(std::make_unique<CountingAnalytics>(firstAnalytics));
  AnalyticsController::Instance().InitAnalytics(std::make_unique<CountingAnalytics>(secondAnalytics));
  EXPECT_EQ(firstAnalytics, 1);
  EXPECT_EQ(secondAnalytics, 0);
}

TEST_F(FacadesTest, TheNullAdvertServiceGrantsEverythingAtOnce) {
  ADS_NullSdk sdk;
  int granted = 0;
  // The reward callback has run by the time the call returns, so one rewarded and one interstitial
  // request bring the count to 2 without advancing a frame.
  EXPECT_TRUE(sdk.PlayStimulateAds([&] { ++granted; }, "wheel"));
  sdk.PlayInsertAds([&] { ++granted; }, "DicePanel", "insert");
  EXPECT_EQ(granted, 2);
  // A null callback is allowed, and the rewarded call still reports true.
  EXPECT_TRUE(sdk.PlayStimulateAds(nullptr, "wheel"));
  sdk.PlayInsertAds(nullptr, "DicePanel", "insert");
}

TEST_F(FacadesTest, StartUpInstallsTheNullAdvertServiceAndNoAnalytics) {
  ScriptedAnalyticsSdk analytics;
  SDKManager::Instance().Init(analytics, OnTheScene());
  EXPECT_TRUE(analytics.collectionEnabled);
  // The scripted SDK holds the dependency check open until CompleteCheck, so the lines up to there
  // see start-up with the answer still outstanding.
  EXPECT_TRUE(analytics.checkPending());
  EXPECT_NE(dynamic_cast<ADS_NullSdk*>(AdsController::Instance().AdsInstance()), nullptr);
  // The bundle carried no analytics service, so the controller stays empty. Callers of
  // analyticsInstance have to expect null in this set-up.
  EXPECT_EQ(AnalyticsController::Instance().analyticsInstance(), nullptr);

  analytics.CompleteCheck(DependencyStatus::Available);
  EXPECT_TRUE(analytics.usingDefaultApp);
  EXPECT_TRUE(std::none_of(logs.begin(), logs.end(), [](auto& l) { return l.first == LogLevel::Error; }));
}

TEST_F(FacadesTest, MissingAnalyticsDependenciesAreLoggedAndStartUpGoesOn) {
  ScriptedAnalyticsSdk analytics;
  SDKManager::Instance().Init(analytics, OnTheScene());
  EXPECT_NE(AdsController::Instance().AdsInstance(), nullptr);  // did not wait for the check
  analytics.CompleteCheck(DependencyStatus::UpdateRequired);
  // The default app is used just when the check answers Available; with UpdateRequired the failure
  // ends in an error line and not in an exception.
  EXPECT_FALSE(analytics.usingDefaultApp);
  EXPECT_TRUE(Logged(LogLevel::Error, "Could not resolve all analytics dependencies: UpdateRequired"));
}

TEST_F(FacadesTest, OnTheDesktopAnalyticsDependenciesAreThereOnTheNextFrame) {
  platform::analytics::DesktopAnalyticsSdk analytics(engine);
  SDKManager::Instance().Init(analytics, OnTheScene());
  EXPECT_TRUE(analytics.collectionEnabled());
  // The desktop SDK does not answer within Init. Collection is on at once, but the default app
  // follows a frame later, so code run in between must not count on it.
  EXPECT_FALSE(analytics.usingDefaultApp());
  Frames(1);
  EXPECT_TRUE(analytics.usingDefaultApp());
}

TEST_F(FacadesTest, ATextParameterStaysAText) {
  // A string literal must not turn into the bool alternative.
  AnalyticsValue value = "DicePanel";
  ASSERT_TRUE(std::holds_alternative<std::string>(value));
  // The same holds inside a parameter list: 10101 must stay an int and "dress" a string, because
  // the alternative held decides how the value is written out.
  AnalyticsParams params{{"item_id", 10101}, {"item_type1", "dress"}};
  EXPECT_TRUE(std::holds_alternative<int>(params[0].second));
  EXPECT_TRUE(std::holds_alternative<std::string>(params[1].second));
}

namespace {
// Plain functions are used as listeners, so their count sits at namespace scope and not in the
// test body.
int countChanges = 0;
void OnCountChanged() { ++countChanges; }
void OnCountWithPayload(int) {}
}  // namespace

TEST_F(FacadesTest, TheSdkBusChecksSignaturesLikeTheGameBus) {
  using TovSDK::AdsEvent;
  // The first listener fixes the event's signature, here one without parameters. The two
  // mismatches below are measured against it.
  TovSDK::EventCenter::AddListener(AdsEvent::广告次数变化, &OnCountChanged);
  try {
    // The payload 3 makes this a broadcast with one int, which does not match the listener and
    // must raise before anything is delivered.
    TovSDK::EventCenter::Broadcast(AdsEvent::广告次数变化, 3);
    ADD_FAILURE() << "a broadcast of another signature must raise";
  } catch (const platform::Error& e) {
    EXPECT_STREQ(e.what(), "广播事件错误：事件广告次数变化对应的委托有不同类型");
  }
  try {
    TovSDK::EventCenter::AddListener(AdsEvent::广告次数变化, &OnCountWithPayload);
    ADD_FAILURE() << "a listener of another signature must raise";
  } catch (const platform::Error& e) {
    EXPECT_STREQ(e.what(),
                 "尝试为事件广告次数变化添加不同类型的委托，当前事件所对应委托是Action，要添加的委托类型为Action<int>");
  }
  // The count starts again from zero, so the 1 below comes from the matching broadcast alone. It
  // also shows that the refused int listener did not damage the entry.
  countChanges = 0;
  TovSDK::EventCenter::Broadcast(AdsEvent::广告次数变化);
  EXPECT_EQ(countChanges, 1);
  TovSDK::EventCenter::RemoveListener(AdsEvent::广告次数变化, &OnCountChanged);
  // The first removal took the last listener and the event's entry with it, so the second finds no
  // such event and gives a warning instead of raising.
  TovSDK::EventCenter::RemoveListener(AdsEvent::广告次数变化, &OnCountChanged);
  EXPECT_TRUE(Logged(LogLevel::Warning, "移除监听错误：没有事件码广告次数变化"));
}

TEST_F(FacadesTest, OnTheDesktopEveryServiceWritesItsEventLog) {
  // Three sinks share one folder and differ by name, which becomes the file name under events/.
  platform::events::EventSink stats(folder_.path(), "stats", nullptr), attribution(folder_.path(), "attribution", nullptr),
      analyticsLog(folder_.path(), "analytics", nullptr);
  platform::attribution::DesktopAttributionSdk attributionSdk(attribution);
  ScriptedAnalyticsSdk analytics;
  SDKServices services = OnTheScene();
  services.attribution = &attributionSdk;
  services.analytics = std::make_unique<DesktopAnalytics>(analyticsLog);
  services.stats = std::make_unique<KestoDesktopPlatform>(stats);
  // The stored online time is one second short of 300. Advancing 1.5 s adds one whole second, 299
  // + 1 = 300, and that makes the online_time_Lv.5 event due.
  foundation::PrefsData::Instance().SetInt("TotalOnLineTime", 299);
  SDKManager::Instance().Init(analytics, std::move(services));
  ASSERT_NE(AnalyticsController::Instance().analyticsInstance(), nullptr);
  AnalyticsController::Instance().analyticsInstance()->OnNewEvent("ui_open", "ui_name", std::string("DicePanel"));
  Advance(1.5);

  auto read = [this](const std::string& name) {
    // A file that is not there reads as an empty text, so the searches below fail as ordinary
    // expectations.
    return platform::ReadTextFile(folder_ / ("events/" + name + ".jsonl")).value_or("");
  };
  EXPECT_NE(read("analytics").find(R"("event":"ui_open","params":{"ui_name":"DicePanel"}})"), std::string::npos);
  // The pattern stops after the count because further fields follow it, while the other two
  // patterns run to the closing braces and so rule out extra parameters.
  EXPECT_NE(read("stats").find(R"("event":"app_open","params":{"count":1,)"), std::string::npos);
  EXPECT_NE(read("attribution").find(R"("event":"online_time_Lv.5","params":{}})"), std::string::npos);
  EXPECT_EQ(read("stats").find("device"), std::string::npos);
}
