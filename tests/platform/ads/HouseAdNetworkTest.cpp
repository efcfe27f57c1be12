/*
 * Tests the built-in advert network on a headless engine whose clock moves only as frames are run.
 * An advert is loaded, arrives after a delay, and is then shown as a full-screen card with a
 * countdown or as a banner strip, both under one overlay node in the scene. Tests tap those nodes,
 * read their texts and count the notifications the advert sends. The last group covers the
 * settings file: its defaults, partial changes and the refusal of broken input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/Engine.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/ads/HouseAdOverlay.h"
#include "platform/core/Log.h"
#include "platform/driver/PlayDriver.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ScratchFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace platform::ads;
using Kind = FullScreenAd::Kind;

namespace {

// Holds one engine and at most one network. Network() must be called before Loaded(), which uses
// the network it built.
class HouseAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink is shared by the whole process and this one captures the fixture, so TearDown has
    // to put the earlier one back before the fixture is gone.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view m) {
      if (level == LogLevel::Error) errors.emplace_back(m);
    });
  }
  void TearDown() override { Log::SetSink(std::move(previous_)); }

  HouseAdNetwork& Network(double failureRate = 0) {
    return Network(failureRate, [] { return SystemLanguage::English; });
  }
  HouseAdNetwork& Network(double failureRate, HouseAdNetwork::LanguageSource language) {
    // Only these two ids have a text; any other id gives an empty string.
    std::map<int, std::string> texts{{10197, "Prize Wheel"}, {10230, "Your first spin wins a suit!"}};
    return Network(failureRate, std::move(language), [texts](int id) {
      auto found = texts.find(id);
      return found == texts.end() ? std::string() : found->second;
    });
  }
  HouseAdNetwork& Network(double failureRate, HouseAdNetwork::LanguageSource language,
                          HouseAdNetwork::TextLookup lookup) {
    // Fixed times the tests count on: a load takes 1 s, an interstitial counts down from 5 and a
    // rewarded advert from 8.
    HouseAdSettings settings = HouseAdSettings::Defaults();
    settings.loadDelaySeconds = 1;
    settings.failureRate = failureRate;
    settings.interstitialSeconds = 5;
    settings.rewardedSeconds = 8;
    // On a second call the new network is built before the assignment destroys the old one, so for
    // a moment both exist on the same engine.
    network_ = std::make_unique<HouseAdNetwork>(engine, settings, std::move(language), std::move(lookup));
    return *network_;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }
  // Counts 60 frames to the second and rounds to whole frames: 1.1 s is 66 frames.
  void Advance(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

  // Loads an advert of a kind and waits for it.
  std::unique_ptr<FullScreenAd> Loaded(Kind kind) {
    std::unique_ptr<FullScreenAd> got;
    // Refers to a local, so the load has to end inside this function; the 1.1 s below outlasts the
    // 1 s delay.
    auto done = [&](std::unique_ptr<FullScreenAd> ad, std::optional<AdError>) { got = std::move(ad); };
    if (kind == Kind::Interstitial)
      network_->LoadInterstitial("inter", done);
    else
      network_->LoadRewarded("reward", done);
    Advance(1.1);
    EXPECT_TRUE(got);
    return got;
  }

  Node* Card() { return engine.scene().Find("HouseAds/Card"); }
  bool CardUp() { return Card() && Card()->activeInHierarchy(); }
  std::string CardText(const char* path) {
    Node* n = Card()->Find(path);
    return n && n->Get<ui::Text>() ? n->Get<ui::Text>()->text() : "<none>";
  }
  // The root's last child lies over its siblings, so being on top means being last.
  bool OverlayOnTop() {
    Node& root = engine.scene().root();
    return root.child(root.childCount() - 1)->name() == "HouseAds";
  }

  // Static because it runs while the fixture's own members are still being built.
  static EngineOptions Headless(const std::string& dataDir) {
    EngineOptions options;
    options.headless = true;
    options.clock = Clock::Mode::Manual;
    options.dataDir = dataDir;
    return options;
  }

  // The order of these members matters: the engine's options take the folder's path, and the
  // driver takes the engine. The network, declared further down, is destroyed before the engine it
  // uses.
  ScratchFolder folder;
  Engine engine{Headless(folder.path())};
  PlayDriver driver{engine};
  std::vector<std::string> errors;

 private:
  std::unique_ptr<HouseAdNetwork> network_;
  Log::Sink previous_;
};

// Counts a full-screen advert's notifications.
struct Seen {
  int opened = 0, impressions = 0, clicks = 0, closed = 0, rewards = 0, failed = 0;
  // The handlers keep a pointer to this object, so it must not be moved or copied elsewhere once
  // it watches an advert.
  void Watch(FullScreenAd& ad) {
    ad.OnAdFullScreenContentOpened = [this] { ++opened; };
    ad.OnAdImpressionRecorded = [this] { ++impressions; };
    ad.OnAdClicked = [this] { ++clicks; };
    ad.OnAdFullScreenContentClosed = [this] { ++closed; };
    ad.OnAdFullScreenContentFailed = [this](AdError) { ++failed; };
  }
  std::function<void(Reward)> Reward() {
    // The word struct is needed: inside this class the plain name Reward means the method, not the
    // type.
    return [this](struct Reward) { ++rewards; };
  }
};

}  // namespace

TEST_F(HouseAdsTest, TheLabelsFollowTheLanguageShownNow) {
  SystemLanguage shown = SystemLanguage::English;
  HouseAdNetwork& network = Network(0, [&shown] { return shown; });
  const HouseAdSettings defaults = HouseAdSettings::Defaults();
  EXPECT_EQ(network.labels().advert, defaults.english.advert);
  // Only the variable behind the language source changes; the same network answers with other
  // labels, so it asks the source again rather than keeping its first answer.
  shown = SystemLanguage::ChineseSimplified;  // chosen in the parents' corner
  EXPECT_EQ(network.labels().advert, defaults.chinese.advert);
}

TEST_F(HouseAdsTest, ACardAndABannerOnScreenSpeakALanguageChosenWhileTheyShow) {
  SystemLanguage shown = SystemLanguage::English;
  // Makes a text from the language and the id, such as "English 10197", so a test can see both
  // which language and which text was used.
  auto lookup = [&shown](int id) {
    return (shown == SystemLanguage::ChineseSimplified ? "中文 " : "English ") + std::to_string(id);
  };
  HouseAdNetwork& net = Network(0, [&shown] { return shown; }, lookup);
  auto banner = net.CreateBannerView("banner", AdSize::Banner(), AdPosition::Top);
  banner->LoadAd();
  // The banner's load began just before, so the wait in Loaded covers it as well.
  auto ad = Loaded(Kind::Rewarded);
  banner->Show();
  ad->Show(nullptr);
  Node* strip = engine.scene().Find("HouseAds/Banner");
  ASSERT_TRUE(strip && CardUp());
  auto stripText = [strip](const char* path) { return strip->Find(path)->Get<ui::Text>()->text(); };
  EXPECT_EQ(stripText("Label/Text"), "Advert");
  const std::string bannerTitle = stripText("Text"), cardTitle = CardText("Panel/Promo/Title"),
                    cardBody = CardText("Panel/Promo/Body");
  EXPECT_EQ(bannerTitle.rfind("English ", 0), 0u);
  EXPECT_EQ(cardBody.rfind("English ", 0), 0u);

  shown = SystemLanguage::ChineseSimplified;  // chosen in the parents' corner
  // The language must change before this call, as the refresh rewrites the nodes in the language
  // it finds then.
  engine.scene().Find("HouseAds")->Get<HouseAdOverlay>()->RefreshTexts();
  const HouseAdLabels& chinese = HouseAdSettings::Defaults().chinese;
  EXPECT_EQ(stripText("Label/Text"), chinese.advert);
  // The same promoted features, now in Chinese.
  EXPECT_EQ(stripText("Text"), "中文 " + bannerTitle.substr(8));
  EXPECT_EQ(CardText("Panel/Label/Text"), chinese.advert);
  EXPECT_EQ(CardText("Panel/Promo/Title"), "中文 " + cardTitle.substr(8));
  EXPECT_EQ(CardText("Panel/Promo/Body"), "中文 " + cardBody.substr(8));
  EXPECT_EQ(CardText("Panel/Close/Text"), chinese.close);
  // No frame has run since the card was shown, so the full 8 seconds are still left.
  EXPECT_EQ(CardText("Panel/Countdown"), "8 秒后获得奖励");
}

TEST_F(HouseAdsTest, LoadsEndAfterTheDelayAndFailAtTheConfiguredRate) {
  // A rate of 1 fails every load and a rate of 0 none, which keeps chance out of the test.
  HouseAdNetwork& net = Network(1);
  std::vector<std::optional<AdError>> outcomes;
  std::vector<bool> gotAdvert;
  auto record = [&](std::unique_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    // The advert is destroyed when this callback returns, so only the fact that it came is kept.
    gotAdvert.push_back(ad != nullptr);
    outcomes.push_back(error);
  };
  net.LoadRewarded("reward", record);
  Advance(0.9);
  // At 0.9 s the load is still under way; by 1.1 s it has ended. A failure waits out the delay
  // too.
  EXPECT_TRUE(outcomes.empty());
  Advance(0.2);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(gotAdvert[0]);
  EXPECT_EQ(outcomes[0]->ToString(), "No fill. (code 3)");

  // The rate can be changed on a live network, between one load and the next.
  net.SetFailureRate(0);
  net.LoadInterstitial("inter", record);
  Advance(1.1);
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_TRUE(gotAdvert[1]);
  EXPECT_FALSE(outcomes[1]);
}

TEST_F(HouseAdsTest, DestroyingTheNetworkCancelsItsLoads) {
  int calls = 0;
  Network().LoadInterstitial("inter", [&](auto, auto) { ++calls; });
  Network();  // replaces, and so destroys, the first network
  // Twice the load's delay, so a load that had survived its network would have called back by now.
  Advance(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(HouseAdsTest, AnInterstitialIsACardAboveEverythingThatClosesAfterItsCountdown) {
  Network();
  auto ad = Loaded(Kind::Interstitial);
  Seen seen;
  seen.Watch(*ad);
  ad->Show(nullptr);
  EXPECT_TRUE(CardUp());
  // Showing uses the advert up at once, not when its card closes.
  EXPECT_FALSE(ad->CanShowAd());
  EXPECT_EQ(seen.opened, 1);
  EXPECT_EQ(seen.impressions, 1);
  EXPECT_EQ(CardText("Panel/Label/Text"), "Advert");
  EXPECT_EQ(CardText("Panel/Promo/Title"), "Prize Wheel");
  EXPECT_EQ(CardText("Panel/Promo/Body"), "Your first spin wins a suit!");
  EXPECT_EQ(CardText("Panel/Close/Text"), "Close");
  EXPECT_EQ(CardText("Panel/Countdown"), "Closes in 5");

  // A screen opened over it later still goes under it.
  engine.scene().root().AddChild("CanvasRoot");
  // The new screen was added last and so lay over the card; the overlay has to move itself back to
  // the end as frames run.
  Advance(2);
  EXPECT_TRUE(OverlayOnTop());
  EXPECT_EQ(CardText("Panel/Countdown"), "Closes in 3");
  EXPECT_EQ(engine.SecondsToNextFrame(), 0) << "the loop must not sleep through the countdown";

  driver.Tap("/HouseAds/Card/Panel/Promo/Title");
  EXPECT_EQ(seen.clicks, 1);
  // 2 s and 3.1 s make 5.1 s, past the countdown of 5: an interstitial closes without a tap.
  Advance(3.1);
  EXPECT_FALSE(CardUp());
  EXPECT_EQ(seen.closed, 1);

  // A used advert reports a failure and brings up no card.
  ad->Show(nullptr);  // once only
  EXPECT_EQ(seen.failed, 1);
  EXPECT_FALSE(CardUp());
}

TEST_F(HouseAdsTest, ARewardedCountdownRunsOnRealTimeAndEarnsTheRewardAtItsEnd) {
  Network();
  auto ad = Loaded(Kind::Rewarded);
  Seen seen;
  seen.Watch(*ad);
  // Game time stands still from here, so a countdown that used it would stay at 8.
  engine.clock().SetTimeScale(0);  // a paused game
  ad->Show(seen.Reward());
  EXPECT_EQ(CardText("Panel/Countdown"), "Reward in 8");
  Advance(7.9);
  EXPECT_EQ(seen.rewards, 0);
  // 7.9 s earns nothing and 8.1 s earns the reward, which comes at the end of the countdown and
  // not on closing.
  Advance(0.2);
  EXPECT_EQ(seen.rewards, 1);
  EXPECT_EQ(CardText("Panel/Countdown"), "Reward earned!");
  Advance(5);
  EXPECT_TRUE(CardUp());  // stays until the player closes it
  EXPECT_TRUE(driver.Tap("/HouseAds/Card/Panel/Close"));
  EXPECT_FALSE(CardUp());
  EXPECT_EQ(seen.closed, 1);
  // Closing afterwards must not pay a second time.
  EXPECT_EQ(seen.rewards, 1);
}

TEST_F(HouseAdsTest, ClosingARewardedAdvertEarlyEarnsNothing) {
  Network();
  auto ad = Loaded(Kind::Rewarded);
  Seen seen;
  seen.Watch(*ad);
  ad->Show(seen.Reward());
  Advance(2);
  driver.Tap("/HouseAds/Card/Panel/Close");
  // Runs well past the 8 s the countdown would have taken, so one still going after the close
  // would show up as a reward.
  Advance(10);
  EXPECT_EQ(seen.closed, 1);
  EXPECT_EQ(seen.rewards, 0);
}

TEST_F(HouseAdsTest, TheCardCatchesEveryTapMeantForTheGame) {
  Network();
  Node* game = engine.scene().root().AddChild("Game");
  // As large as the screen, so a tap on it falls where the card lies too.
  game->rect().SetSizeDelta({1080, 1920});
  game->Add<ui::Image>();
  int taps = 0;
  game->Add<ui::Button>().AddClickListener([&] { ++taps; });
  auto ad = Loaded(Kind::Interstitial);
  ad->Show(nullptr);
  driver.Tap("/Game");
  EXPECT_EQ(taps, 0);
  ad.reset();  // destroying a shown advert takes its card away
  EXPECT_FALSE(CardUp());
  // The same tap now counts, which shows that it was the card, and no fault in the button, that
  // stopped the first one.
  driver.Tap("/Game");
  EXPECT_EQ(taps, 1);
}

TEST_F(HouseAdsTest, AClosedHandlerMayDestroyItsAdvert) {
  Network();
  auto ad = Loaded(Kind::Interstitial);
  int closed = 0;
  ad->OnAdFullScreenContentClosed = [&] {
    ++closed;
    // Destroys the advert in the middle of its own notification, so whatever closes the card must
    // not touch the advert after this call. The count of 1 shows that destroying it does not
    // notify again.
    ad.reset();
  };
  ad->Show(nullptr);
  driver.Tap("/HouseAds/Card/Panel/Close");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ad);
}

TEST_F(HouseAdsTest, OnlyOneCardAtATime) {
  Network();
  auto first = Loaded(Kind::Interstitial);
  auto second = Loaded(Kind::Rewarded);
  Seen seen;
  seen.Watch(*second);
  first->Show(nullptr);
  second->Show(seen.Reward());
  // The refused advert hears of a failure but is not used up: it can still be shown later, unlike
  // one that has had its turn.
  EXPECT_EQ(seen.failed, 1);
  EXPECT_EQ(seen.opened, 0);
  EXPECT_TRUE(second->CanShowAd());
}

TEST_F(HouseAdsTest, ABannerIsAStripAtTheTopThatOnlyCountsClicks) {
  HouseAdNetwork& net = Network();
  auto banner = net.CreateBannerView("banner", AdSize::Banner(), AdPosition::Top);
  int loaded = 0, impressions = 0, clicks = 0;
  banner->OnBannerAdLoaded = [&] { ++loaded; };
  banner->OnAdImpressionRecorded = [&] { ++impressions; };
  banner->OnAdClicked = [&] { ++clicks; };
  // Showing before a load has ended does not even create the strip's node.
  banner->Show();  // not loaded yet: nothing to show
  EXPECT_EQ(engine.scene().Find("HouseAds/Banner"), nullptr);
  banner->LoadAd();
  Advance(1.1);
  EXPECT_EQ(loaded, 1);
  banner->Show();
  Node* strip = engine.scene().Find("HouseAds/Banner");
  ASSERT_TRUE(strip);
  EXPECT_TRUE(strip->activeInHierarchy());
  // Corners 1 and 2 are the ends of the top edge: their height gives its place on the screen and
  // the distance between them the width, 960.
  Vec2 corners[4];
  strip->rect().WorldCorners(corners);
  EXPECT_NEAR(corners[1].y, 1920, 1);  // its top edge is the screen's
  EXPECT_NEAR(corners[2].x - corners[1].x, 960, 1);
  EXPECT_EQ(strip->Find("Label/Text")->Get<ui::Text>()->text(), "Advert");
  EXPECT_EQ(impressions, 1);
  driver.Tap("/HouseAds/Banner");
  EXPECT_EQ(clicks, 1);
  // A tap on the strip is counted and leads nowhere else; no card comes up.
  EXPECT_FALSE(CardUp());
  banner.reset();
  // The strip's node outlives the view and is only switched off, so the pointer can still be read
  // here.
  EXPECT_FALSE(strip->activeInHierarchy());
}

// Needs no engine: loading settings takes a path and reports through the log, which is caught here
// as in the fixture above.
class HouseAdSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view m) {
      if (level == LogLevel::Error) errors.emplace_back(m);
    });
  }
  void TearDown() override { Log::SetSink(std::move(previous_)); }
  std::string Path() const { return folder / "house_ads.json"; }

  ScratchFolder folder;
  std::vector<std::string> errors;

 private:
  Log::Sink previous_;
};

TEST_F(HouseAdSettingsTest, AMissingFileIsCreatedWithTheDefaults) {
  HouseAdSettings loaded = HouseAdSettings::Load(Path());
  // Comparing the JSON texts checks all the written fields in one go.
  EXPECT_EQ(loaded.ToJson(), HouseAdSettings::Defaults().ToJson());
  auto written = ReadTextFile(Path());
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, HouseAdSettings::Defaults().ToJson());
  EXPECT_TRUE(errors.empty());
}

TEST_F(HouseAdSettingsTest, ATestersChangesAreReadAndAbsentFieldsKeepTheirDefaults) {
  // Gives one value at each level and leaves out its neighbours: the rewarded unit without the
  // banner's, one Chinese label without the others.
  ASSERT_TRUE(WriteFileAtomically(Path(), R"({"failureRate": 0.5, "units": {"rewarded": "pub/0000000009"},
      "labels": {"zh": {"close": "关掉"}}, "promos": [{"title": 1, "body": 2}]})"));
  HouseAdSettings s = HouseAdSettings::Load(Path());
  EXPECT_EQ(s.failureRate, 0.5);
  EXPECT_EQ(s.rewardedUnitId, "pub/0000000009");
  EXPECT_EQ(s.bannerUnitId, HouseAdSettings::Defaults().bannerUnitId);
  EXPECT_EQ(s.LabelsFor(SystemLanguage::ChineseSimplified).close, "关掉");
  // Traditional Chinese has labels of its own, in Traditional characters.
  EXPECT_EQ(s.LabelsFor(SystemLanguage::ChineseTraditional).advert, "廣告");
  EXPECT_EQ(s.LabelsFor(SystemLanguage::ChineseTraditional).close, "關閉");
  // A language without labels of its own gets the English ones.
  EXPECT_EQ(s.LabelsFor(SystemLanguage::French).close, "Close");
  // A given list replaces the default one as a whole; the two are not merged.
  ASSERT_EQ(s.promos.size(), 1u);
  EXPECT_EQ(s.promos[0].body, 2);
  EXPECT_TRUE(errors.empty());
}

TEST_F(HouseAdSettingsTest, ABrokenFileIsLoggedKeptAndReplacedByTheDefaults) {
  struct Case {
    const char* text;
    const char* why;
  };
  // Each text breaks one rule: a missing closing brace, a list at the top, a rate of 2 above the
  // limit of 1, a word for a number, an empty text, a promo without its body.
  for (const Case& c :
       {Case{"{\"failureRate\": 0.5", "not valid JSON"}, Case{"[1, 2]", "the settings must be a JSON object"},
        Case{"{\"failureRate\": 2}", "\"failureRate\" must be a number from 0 to 1"},
        Case{"{\"loadDelaySeconds\": \"soon\"}", "\"loadDelaySeconds\" must be a number from 0 to 600"},
        Case{"{\"units\": {\"banner\": \"\"}}", "\"banner\" must be a non-empty text"},
        Case{"{\"promos\": [{\"title\": 1}]}",
             "\"promos\" must be a list of {\"title\": language id, \"body\": language id}"}}) {
    // The sink goes on collecting across the cases, so the count of one below needs a fresh start
    // each time.
    errors.clear();
    ASSERT_TRUE(WriteFileAtomically(Path(), c.text));
    HouseAdSettings s = HouseAdSettings::Load(Path());
    // One bad field makes the whole file count for nothing: no value from it is mixed into the
    // defaults.
    EXPECT_EQ(s.ToJson(), HouseAdSettings::Defaults().ToJson()) << c.text;
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_EQ(errors[0], "House adverts: " + Path() + ": " + c.why + "; using the default settings");
    EXPECT_EQ(*ReadTextFile(Path()), c.text);  // the tester's file is not overwritten
  }
}
