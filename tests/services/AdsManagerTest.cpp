/*
 * Drives AdsManager against a scripted network on which the tests trigger loads, failures and
 * closings by hand and move time forward themselves. One frame makes the manager configure and
 * initialize the network, and completing that initialization makes it request a banner, an
 * interstitial and a rewarded advert. Closing a full-screen advert destroys it and requests the
 * next. An interstitial is counted and shuts the interstitial gate when it closes; for a rewarded
 * advert the count, the gate and the callback follow half a second later. The results are read
 * from the network's journal, the log and the stored counters.
 */
#include <gtest/gtest.h>

#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "services/AdsFixture.h"
#include "services/SDKLocalData.h"
#include "services/TovSDK/EventCenter.h"

using namespace services;
using namespace services::testing_support;
using platform::LogLevel;
using platform::ads::AdError;
using platform::ads::AdValue;
using platform::ads::FullScreenAd;
using platform::ads::Reward;
using Kind = FullScreenAd::Kind;

namespace {

// Spelled as in the network's journal and also used as a test name suffix. Any kind other than
// Interstitial comes out as rewarded.
const char* Name(Kind kind) { return kind == Kind::Interstitial ? "interstitial" : "rewarded"; }

// Builds a journal entry: Kind::Rewarded with "load reward-unit" gives "rewarded load
// reward-unit".
std::string Line(Kind kind, const std::string& rest) { return std::string(Name(kind)) + " " + rest; }

// Adds nothing of its own; the suites below derive from it, some of them together with a gtest
// parameter.
class AdsManagerTest : public AdsFixture {};

}  // namespace

TEST_F(AdsManagerTest, StartsTheNetworkChildDirectedThenLoadsBannerInterstitialAndRewarded) {
  // Checked before the first frame, so the instance has to be set as soon as the manager exists.
  EXPECT_EQ(AdsManager::_instance, ads);
  Frames(1);
  auto configuration = net->GetRequestConfiguration();
  EXPECT_EQ(configuration.tagForChildDirectedTreatment, platform::ads::TagForChildDirectedTreatment::True);
  EXPECT_EQ(configuration.maxAdContentRating, platform::ads::MaxAdContentRating::G);
  // Configuring has to come before initializing, so the child-directed settings are in place
  // before any advert is requested. Nothing may load until the initialization is reported
  // complete.
  EXPECT_EQ(net->journal(), (std::vector<std::string>{"configure", "initialize"}));

  // One adapter is reported as not ready, and the loads below must start all the same.
  net->CompleteInitialize(
      {{"First", platform::ads::AdapterState::Ready, ""}, {"Second", platform::ads::AdapterState::NotReady, ""}});
  // Compares the whole journal, so an extra call or a different order fails as well.
  EXPECT_EQ(net->journal(),
            (std::vector<std::string>{"configure", "initialize", "banner create banner-unit", "banner load",
                                      "interstitial load inter-unit", "rewarded load reward-unit"}));
  for (const char* line :
       {"Adapter name:First", "AdapterStatus :Ready", "Adapter name:Second", "AdapterStatus :NotReady",
        "bannner ID:banner-unit", "Loading interstitial ad.", "interstitialId ID:inter-unit", "Loading rewarded ad."})
    EXPECT_TRUE(Logged(LogLevel::Info, line)) << line;

  // The frame lets the destruction take effect; after it the static pointer must be null, not left
  // pointing at a dead manager.
  ads->node().Destroy();
  Frames(1);
  EXPECT_EQ(AdsManager::_instance, nullptr);
}

TEST_F(AdsManagerTest, ALoadedBannerIsShownAtOnce) {
  // The test never asks for the banner to be shown, so its visibility can only come from the
  // manager's reaction to the load.
  StartWithAdvertsLoaded();
  EXPECT_TRUE(Logged(LogLevel::Info, "Banner view loaded an ad with response : scripted banner banner-unit"));
  EXPECT_TRUE(Logged(LogLevel::Info, "Showing banner view."));
  EXPECT_TRUE(net->banner()->visible());
}

TEST_F(AdsManagerTest, AHiddenBannerComesBackAndOneLoadedWhileHiddenWaits) {
  StartWithAdvertsLoaded();
  ads->SetBannerHidden(true);
  EXPECT_FALSE(net->banner()->visible());
  ads->SetBannerHidden(false);
  EXPECT_TRUE(net->banner()->visible());

  // Makes the load succeed again while the banner is hidden. The reaction that normally shows a
  // loaded banner at once has to respect the hidden state, and lifting that state must then show
  // the banner without another load.
  ads->SetBannerHidden(true);
  net->banner()->LoadAd();
  ASSERT_TRUE(net->banner()->SucceedLoad());
  EXPECT_FALSE(net->banner()->visible()) << "a new banner showed during the photo";
  ads->SetBannerHidden(false);
  EXPECT_TRUE(net->banner()->visible());
}

TEST_F(AdsManagerTest, RewardedWithoutAShowableAdvertLogsAndGrantsNothing) {
  Frames(1);
  net->CompleteInitialize({});
  bool granted = false;
  // The two calls fail for different reasons, first with no advert loaded and then with one that
  // reports it cannot be shown. Both must log the same error.
  ads->ShowRewardAd([&] { granted = true; });  // nothing loaded yet
  net->SucceedLoad(Kind::Rewarded);
  Ad(Kind::Rewarded).canShow = false;
  ads->ShowRewardAd([&] { granted = true; });
  // Longer than the half-second reward delay, so a callback scheduled by mistake would have run by
  // now.
  Advance(1);

  EXPECT_EQ(Count(LogLevel::Error, "Rewarded ad is not ready yet."), 2);
  EXPECT_FALSE(granted);
  EXPECT_EQ(Ad(Kind::Rewarded).shows(), 0);
  EXPECT_EQ(net->pendingLoads(Kind::Rewarded), 0u);  // no load is started from a show
}

// Closed after the reward was earned, and closed early: the callback runs
// either way, half a second after the advert went away.
class RewardTiming : public AdsManagerTest, public ::testing::WithParamInterface<bool> {};

// The parameter says whether the reward is earned before the close. It changes only the log line
// checked at the end, not whether or when the callback runs.
TEST_P(RewardTiming, TheCallbackRunsHalfASecondAfterTheAdvertCloses) {
  StartWithAdvertsLoaded();
  int granted = 0;
  ads->ShowRewardAd([&] { ++granted; });
  EXPECT_TRUE(Logged(LogLevel::Info, "Showing rewarded ad."));
  Ad(Kind::Rewarded).Open();
  if (GetParam()) Ad(Kind::Rewarded).EarnReward(Reward{10, "coins"});
  // Three seconds on screen are well past the delay, which shows that the wait is counted from the
  // close and not from the show or the reward.
  Advance(3);
  EXPECT_EQ(granted, 0);  // not while the advert is on screen
  Ad(Kind::Rewarded).Close();
  EXPECT_TRUE(Logged(LogLevel::Info, "Rewarded ad full screen content closed."));
  // Brackets the half second: nothing yet at 0.45 s, and the callback has run by 0.55 s.
  Advance(0.45);
  EXPECT_EQ(granted, 0);
  Advance(0.1);
  EXPECT_EQ(granted, 1);
  // Allows time for a repeat; the callback must run once per show.
  Advance(2);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(Logged(LogLevel::Info, "Rewarded ad granted a reward: 10 coins"), GetParam());
}

// Bool() supplies false and true, and the lambda turns them into readable test names.
INSTANTIATE_TEST_SUITE_P(EarnedOrClosedEarly, RewardTiming, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "earned" : "closedEarly"); });

// The manager keeps a single pending callback, so a second show before the close replaces the
// first callback instead of queueing behind it.
TEST_F(AdsManagerTest, TwoShowsInARowRunOnlyTheSecondCallback) {
  StartWithAdvertsLoaded();
  std::vector<int> ran;
  ads->ShowRewardAd([&] { ran.push_back(1); });
  ads->ShowRewardAd([&] { ran.push_back(2); });
  Ad(Kind::Rewarded).Close();
  Advance(1);
  EXPECT_EQ(ran, std::vector<int>{2});
}

// The 30 s wait applies after an advert, not from launch, so the first interstitial may show
// immediately.
TEST_F(AdsManagerTest, TheGateIsOpenRightAfterLaunch) {
  StartWithAdvertsLoaded();
  ads->ShowInterstitialAd();
  EXPECT_TRUE(Logged(LogLevel::Info, "Showing interstitial ad."));
  EXPECT_EQ(Ad(Kind::Interstitial).shows(), 1);
}

// One call finds nothing loaded and the other finds an advert that cannot show. Both give the
// message a shut gate gives, so the log alone does not tell these cases apart.
TEST_F(AdsManagerTest, InterstitialNotLoadedLogsTheSameErrorAsAClosedGate) {
  Frames(1);
  net->CompleteInitialize({});
  ads->ShowInterstitialAd();
  net->SucceedLoad(Kind::Interstitial);
  Ad(Kind::Interstitial).canShow = false;
  ads->ShowInterstitialAd();
  EXPECT_EQ(Count(LogLevel::Error, "Interstitial ad is not ready yet."), 2);
  EXPECT_EQ(Ad(Kind::Interstitial).shows(), 0);
}

// A closed interstitial and a completed rewarded advert both shut the gate
// for 30 s of game time.
class Gate : public AdsManagerTest, public ::testing::WithParamInterface<Kind> {};

// The waits bracket 30 s from the moment the gate shuts. After an interstitial the attempts come
// at 0, 29.8 and 30.1 s. After a rewarded advert the gate shuts 0.5 s after the close, so the
// attempts come at about 0.05, 29.85 and 30.15 s.
TEST_P(Gate, ClosesForThirtySeconds) {
  StartWithAdvertsLoaded();
  WatchAndClose(GetParam());
  if (GetParam() == Kind::Rewarded) Advance(0.55);  // the gate shuts with the delayed reward
  // Supplies the replacement for the closed advert. In the interstitial case the errors below
  // would otherwise come from a missing advert and say nothing about the gate.
  net->SucceedLoad(GetParam());

  ads->ShowInterstitialAd();
  EXPECT_EQ(Count(LogLevel::Error, "Interstitial ad is not ready yet."), 1);
  EXPECT_EQ(Ad(Kind::Interstitial).shows(), 0);
  Advance(29.8);
  ads->ShowInterstitialAd();
  EXPECT_EQ(Count(LogLevel::Error, "Interstitial ad is not ready yet."), 2);
  Advance(0.3);
  ads->ShowInterstitialAd();
  EXPECT_EQ(Ad(Kind::Interstitial).shows(), 1);
}

INSTANTIATE_TEST_SUITE_P(AfterEitherKind, Gate, ::testing::Values(Kind::Interstitial, Kind::Rewarded),
                         [](const auto& info) { return std::string(Name(info.param)); });

TEST_F(AdsManagerTest, TheGateCountsGameTime) {
  StartWithAdvertsLoaded();
  WatchAndClose(Kind::Interstitial);
  net->SucceedLoad(Kind::Interstitial);
  // At time scale 0 the 40 s pass without moving game time, so the gate must still be shut
  // although more than 30 s were advanced. After the scale returns to 1, a full 30 s is still
  // needed.
  engine.clock().SetTimeScale(0);
  Advance(40);
  ads->ShowInterstitialAd();
  EXPECT_EQ(Ad(Kind::Interstitial).shows(), 0);
  engine.clock().SetTimeScale(1);
  Advance(30.1);
  ads->ShowInterstitialAd();
  EXPECT_EQ(Ad(Kind::Interstitial).shows(), 1);
}

// One way for a load to fail: `fail` causes it, `error` is the exact log line expected, and
// `delay` is the wait in seconds before the retry. The name becomes part of the test name, so it
// must be unique and made of characters gtest accepts.
struct RetryCase {
  const char* name;
  double delay;
  std::function<void(platform::ads::ScriptedAdNetwork&)> fail;
  std::string error;
  // Counts the loads of that kind started so far.
  std::function<int(const std::vector<std::string>&)> loads;
};

// Matches whole journal lines, so "banner load" does not count "banner create banner-unit".
int Loads(const std::vector<std::string>& journal, const std::string& line) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

class Retry : public AdsManagerTest, public ::testing::WithParamInterface<RetryCase> {};

// The load made at start-up counts as the first, so after failure number n the total stays at n
// until the delay is over and then becomes n + 1. For the banner's 5 s that means still one load
// at 4.9 s and two at 5.1 s. The second round shows that a retry which fails is itself retried.
TEST_P(Retry, AFailedLoadIsRetriedAfterItsDelayEveryTime) {
  const RetryCase& c = GetParam();
  Frames(1);
  net->CompleteInitialize({});
  for (int round = 1; round <= 2; ++round) {
    c.fail(*net);
    EXPECT_EQ(Count(LogLevel::Error, c.error), round) << c.error;
    Advance(c.delay - 0.1);
    EXPECT_EQ(c.loads(net->journal()), round);
    Advance(0.2);
    EXPECT_EQ(c.loads(net->journal()), round + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Retry,
    ::testing::Values(RetryCase{"banner", 5,
                                [](auto& n) {
                                  // Fetches the banner at the moment of failure because a retry
                                  // replaces the view; a pointer kept from the first round would
                                  // refer to the old one.
                                  n.banner()->FailLoad(AdError{3, "No fill."});
                                },
                                "Banner view failed to load an ad with error : No fill. (code 3)",
                                [](auto& j) { return Loads(j, "banner load"); }},
                      RetryCase{"interstitial", 10,
                                [](auto& n) {
                                  // The message and the code end up in the log as "Timeout (code
                                  // 0)", so a change here needs the same change in the expected
                                  // error.
                                  n.FailLoad(Kind::Interstitial, AdError{0, "Timeout"});
                                },
                                "Interstitial ad failed to load an ad with error : Timeout (code 0)",
                                [](auto& j) { return Loads(j, "interstitial load inter-unit"); }},
                      RetryCase{"interstitialWithNothing", 10,
                                [](auto& n) { n.FailLoadWithNothing(Kind::Interstitial); },
                                "Unexpected error: Interstitial load event fired with null ad and null error.",
                                [](auto& j) { return Loads(j, "interstitial load inter-unit"); }},
                      // Retried too, so that one failure does not end rewarded adverts for the run.
                      RetryCase{"rewarded", 10,
                                [](auto& n) {
                                  n.FailLoad(Kind::Rewarded, AdError{3, "No fill."});
                                },
                                "Rewarded ad failed to load an ad with error : No fill. (code 3)",
                                [](auto& j) { return Loads(j, "rewarded load reward-unit"); }},
                      RetryCase{"rewardedWithNothing", 10, [](auto& n) { n.FailLoadWithNothing(Kind::Rewarded); },
                                "Unexpected error: Rewarded load event fired with null ad and null error.",
                                [](auto& j) { return Loads(j, "rewarded load reward-unit"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, ARetriedBannerReplacesTheOldView) {
  Frames(1);
  net->CompleteInitialize({});
  net->banner()->FailLoad(AdError{3, "No fill."});
  // Drops the start-up entries, so the comparison below holds only what the retry does.
  net->ClearJournal();
  // Just past the banner's 5 s retry delay.
  Advance(5.1);
  // The old view is destroyed before the new one is created, so two banners never exist together.
  EXPECT_EQ(net->journal(), (std::vector<std::string>{"banner destroy", "banner create banner-unit", "banner load"}));
  EXPECT_TRUE(Logged(LogLevel::Info, "Destroying banner view."));
}

class Reload : public AdsManagerTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(Reload, AClosedAdvertIsDestroyedBeforeTheNextLoad) {
  StartWithAdvertsLoaded();
  // Taken before the advert is closed, because closing destroys it and its number could not be
  // read afterwards.
  int serial = Ad(GetParam()).serial();
  net->ClearJournal();
  WatchAndClose(GetParam());
  std::string unit = GetParam() == Kind::Interstitial ? "inter-unit" : "reward-unit";
  // Time is not advanced here, so a rewarded advert is also destroyed and reloaded at its close
  // and does not wait for the delayed reward.
  EXPECT_EQ(net->journal(), (std::vector<std::string>{Line(GetParam(), "show #" + std::to_string(serial)),
                                                      Line(GetParam(), "destroy #" + std::to_string(serial)),
                                                      Line(GetParam(), "load " + unit)}));
  EXPECT_TRUE(Logged(LogLevel::Info,
                     GetParam() == Kind::Interstitial ? "Destroying interstitial ad." : "Destroying rewarded ad."));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Reload, ::testing::Values(Kind::Interstitial, Kind::Rewarded),
                         [](const auto& info) { return std::string(Name(info.param)); });

// An advert that never opened must not cost the player's next one: it is dropped, a new load
// starts, and neither the gate nor the counter changes.
TEST_F(AdsManagerTest, AnInterstitialThatFailsToOpenIsReplacedAndTheGateStaysOpen) {
  StartWithAdvertsLoaded();
  ads->ShowInterstitialAd();
  Ad(Kind::Interstitial).FailToOpen(AdError{4, "Not in the foreground"});
  EXPECT_TRUE(Logged(LogLevel::Error,
                     "Interstitial ad failed to open full screen content with error : Not in the foreground (code 4)"));
  EXPECT_EQ(net->ad(Kind::Interstitial), nullptr);
  // Succeeds only if a load is already pending, which shows that the replacement was requested
  // without the 10 s wait that follows a failed load.
  ASSERT_TRUE(net->SucceedLoad(Kind::Interstitial));
  ads->ShowInterstitialAd();
  // The count belongs to the new advert, whose show went through immediately because the gate was
  // left open.
  EXPECT_EQ(Ad(Kind::Interstitial).shows(), 1);
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 0);
}

// Unlike an early close, a failure to open drops the callback for good.
TEST_F(AdsManagerTest, ARewardedAdvertThatFailsToOpenGrantsNothingAndIsReplaced) {
  StartWithAdvertsLoaded();
  bool granted = false;
  ads->ShowRewardAd([&] { granted = true; });
  Ad(Kind::Rewarded).FailToOpen(AdError{4, "Not in the foreground"});
  EXPECT_TRUE(Logged(LogLevel::Error,
                     "Rewarded ad failed to open full screen content with error : Not in the foreground (code 4)"));
  // The replacement is requested as soon as opening fails.
  EXPECT_EQ(net->pendingLoads(Kind::Rewarded), 1u);
  // Goes well beyond the half-second delay, so a reward still scheduled would show up here.
  Advance(2);
  EXPECT_FALSE(granted);
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 0);
}

// Listens for the count-changed event and notes both counters each time it arrives.
class CountersTest : public AdsManagerTest {
 protected:
  void SetUp() override {
    AdsManagerTest::SetUp();
    TovSDK::EventCenter::AddListener(TovSDK::AdsEvent::广告次数变化, this, &CountersTest::OnCountChanged);
  }
  // The listener is registered with `this`, so it has to be removed before the fixture goes away,
  // or a later event would call into a destroyed object.
  void TearDown() override {
    TovSDK::EventCenter::RemoveListener(TovSDK::AdsEvent::广告次数变化, this, &CountersTest::OnCountChanged);
    AdsManagerTest::TearDown();
  }
  // Reads the counters inside the event, so the recorded pairs also prove that a counter is raised
  // before its change is announced.
  void OnCountChanged() {
    seen.emplace_back(SDKLocalData::IntsertAdShowedCount(), SDKLocalData::RewardAdShowedCount());
  }
  // Pairs of interstitial count and rewarded count, in the order the events arrived.
  std::vector<std::pair<int, int>> seen;
};

TEST_F(CountersTest, EachClosedAdvertIsCountedStoredAndAnnounced) {
  StartWithAdvertsLoaded();
  WatchAndClose(Kind::Interstitial);
  EXPECT_TRUE(Logged(LogLevel::Info, "Interstitial ad full screen content closed."));
  WatchAndClose(Kind::Rewarded);
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 0);  // counted with the delayed reward
  Advance(0.6);
  // Exactly two events: the interstitial gives {1, 0}, and the delayed reward then gives {1, 1}.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}));

  // Reads the counters back through the store a following run would have, so a count held only in
  // memory fails.
  auto next = StoreOfTheNextRun();
  EXPECT_EQ(next->GetInt("IntsertAdShowedCount"), 1);
  EXPECT_EQ(next->GetInt("RewardAdShowedCount"), 1);
}

// The gate must be shut before the reward callback runs. The interstitial loaded at start-up is
// still available, so only the gate can refuse it; in the opposite order the player would get two
// adverts in a row.
TEST_F(AdsManagerTest, ACallbackThatAsksForAnotherAdvertFindsTheGateShut) {
  StartWithAdvertsLoaded();
  ads->ShowRewardAd([&] { ads->ShowInterstitialAd(); });
  Ad(Kind::Rewarded).Close();
  Advance(0.6);
  EXPECT_EQ(Ad(Kind::Interstitial).shows(), 0);
  EXPECT_EQ(Count(LogLevel::Error, "Interstitial ad is not ready yet."), 1);
}

TEST_F(AdsManagerTest, EveryNotificationIsLogged) {
  StartWithAdvertsLoaded();
  auto& banner = *net->banner();
  // The amount is logged as the number it arrives as, followed by the currency, with no
  // conversion.
  banner.Pay(AdValue{1250, "EUR"});
  banner.RecordImpression();
  banner.Click();
  banner.OpenFullScreenContent();
  banner.CloseFullScreenContent();
  // The adverts are opened without going through the manager's show calls, so its listeners must
  // already be attached once an advert has loaded.
  for (Kind kind : {Kind::Interstitial, Kind::Rewarded}) {
    auto& ad = Ad(kind);
    ad.Pay(AdValue{4000, "USD"});
    ad.RecordImpression();
    ad.Click();
    ad.Open();
  }
  for (const char* line :
       {"Banner view paid 1250 EUR.", "Banner view recorded an impression.", "Banner view was clicked.",
        "Banner view full screen content opened.", "Banner view full screen content closed.",
        "Interstitial ad loaded with response : scripted response", "Interstitial ad paid 4000 USD.",
        "Interstitial ad recorded an impression.", "Interstitial ad was clicked.",
        "Interstitial ad full screen content opened.", "Rewarded ad loaded with response : scripted response",
        "Rewarded ad paid 4000 USD.", "Rewarded ad recorded an impression.", "Rewarded ad was clicked.",
        "Rewarded ad full screen content opened."})
    EXPECT_TRUE(Logged(LogLevel::Info, line)) << line;
}

TEST_F(AdsManagerTest, AClosedRewardedAdvertCountsTheVideoGoalOfTheWordCollection) {
  StartWithAdvertsLoaded();
  foundation::GameData& progress = foundation::PlayerProgress::Instance().GameData();
  // Progress is compared with this starting value, so the test does not depend on what the goal
  // held before.
  const int before = progress.GetCollectItem(6);
  // An empty callback is enough, and no reward is earned below: the goal counts the closed advert
  // itself.
  ads->ShowRewardAd([] {});
  Ad(Kind::Rewarded).Open();
  Ad(Kind::Rewarded).Close();
  EXPECT_EQ(progress.GetCollectItem(6), before) << "counted with the reward, not at the close";
  // Just past the half-second delay, when the goal is raised by exactly one.
  Advance(0.55);
  EXPECT_EQ(progress.GetCollectItem(6), before + 1);
}
