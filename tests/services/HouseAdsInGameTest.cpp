/*
 * Drives house adverts through a headless engine from loading to closing, using taps on scene
 * paths and stepped time instead of calls into the card. The fixture prepares the engine, the
 * texts and the advert manager, and its helpers open a closable screen and tell whether the card
 * is showing. Both tests let time pass first so that an advert can load, then check the scene, the
 * log and the stored show counts. The manager is reached through its static instance, so SetUp
 * must have run before any request.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "foundation/progress/PlayerProgress.h"
#include "foundation/tables/CommonData.h"
#include "platform/driver/PlayDriver.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/AdsFixture.h"
#include "services/SDKLocalData.h"

using namespace services;
using platform::LogLevel;

namespace {

// A font with Latin letters, for the English card.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The real desktop set-up: the house network, its settings file, the
// language table, and a screen that asks for an interstitial as it closes.
class HouseAdsInGame : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    // The base goes first because everything below uses the engine. The texts are in the table
    // before the manager is created.
    EngineFixture::SetUp();
    auto& texts = foundation::CommonData::Instance().LanguageData;
    for (auto [id, text] :
         {std::pair{10197, "Prize Wheel"}, std::pair{10230, "Your first spin wins a suit!"},
          std::pair{10246, "Dice Game"}, std::pair{10070, "Fill the energy bar to open a lucky box!"}}) {
      foundation::LanguageJsonObject row;
      row.ID = id;
      row.text = text;
      texts.Add(id, row);
    }
    AdsManager::CreateWithHouseNetwork(engine);
  }
  void TearDown() override {
    // These are process-wide, so rows added in SetUp would otherwise still be there for the next
    // test. The base comes last because it takes down the engine.
    foundation::CommonData::Reset();
    foundation::PlayerProgress::Reset();
    EngineFixture::TearDown();
  }

  // A screen in the windows layer whose close button asks for an interstitial.
  void OpenScreen(const char* name) {
    // The layer is made only when it is missing, so a second screen in the same test joins the
    // existing one and its tap path stays unambiguous.
    platform::Node* layer = engine.scene().Find("CanvasRoot/CanvasWindows");
    if (!layer) layer = engine.scene().root().AddChild("CanvasRoot")->AddChild("CanvasWindows");
    platform::Node* panel = layer->AddChild(name);
    panel->rect().SetSizeDelta({1080, 1920});
    panel->Add<platform::ui::Image>().SetColor({0.6f, 0.8f, 1, 1});
    platform::Node* close = panel->AddChild("Close");
    close->rect().SetSizeDelta({200, 200});
    close->Add<platform::ui::Image>();
    // Destroy comes before the request, so the advert is asked for once the screen is on its way
    // out. After that call the listener uses only the static instance, not the panel.
    close->Add<platform::ui::Button>().AddClickListener([panel] {
      panel->Destroy();
      AdsManager::_instance->ShowInterstitialAd();
    });
  }
  bool CardUp() {
    // False both when no card node exists and when the card or one of its ancestors is inactive.
    platform::Node* card = engine.scene().Find("HouseAds/Card");
    return card && card->activeInHierarchy();
  }

  platform::PlayDriver driver{engine};
};

}  // namespace

TEST_F(HouseAdsInGame, AScreenThatClosesShowsTheInterstitialAboveEverythingUntilThePlayerClosesIt) {
  EXPECT_TRUE(std::filesystem::exists(engine.paths().persistentData + "/house_ads.json"));
  OpenScreen("TurnPanel");
  Advance(3);  // start-up and the loads
  ASSERT_TRUE(Logged(LogLevel::Info,
                     "Interstitial ad loaded with response : house advert #1 of unit "
                     "house-pub-4217/1000000002"));

  ASSERT_TRUE(driver.Tap("/CanvasRoot/CanvasWindows/TurnPanel/Close"));
  Frames(1);
  EXPECT_TRUE(Logged(LogLevel::Info, "Showing interstitial ad."));
  EXPECT_TRUE(CardUp());
  platform::Node& root = engine.scene().root();
  // The last child of the root stands for the topmost one, so this is the "above everything"
  // check.
  EXPECT_EQ(root.child(root.childCount() - 1)->name(), "HouseAds");

  // The picture check needs this font and is skipped on machines without it; the closing checks
  // below run either way.
  if (std::filesystem::exists(kFont)) {
    auto fonts = platform::FontCache::Open(kFont);
    ASSERT_TRUE(fonts);
    engine.scene().SetFonts(fonts.get());
    auto renderer = platform::Renderer::Create({.headless = true, .title = "house advert", .windowSize = {1080, 1920}});
    ASSERT_TRUE(renderer);
    platform::Pixels shot = renderer->Capture(engine.scene());
    ASSERT_EQ(shot.width, 1080);
    // Four bytes per pixel, rows from the top: (240, 1390) starts at byte (1390 * 1080 + 240) * 4
    // = 6005760. The pointer looks into `shot`, which must outlive it.
    auto at = [&](int x, int y) { return &shot.rgba[(static_cast<std::size_t>(y) * shot.width + x) * 4]; };
    const std::uint8_t* button = at(240, 1390);  // a corner of the close button, clear of its label
    EXPECT_NEAR(button[0], 214, 4);
    EXPECT_NEAR(button[1], 69, 4);
    EXPECT_NEAR(button[2], 133, 4);
    EXPECT_LT(at(20, 400)[2], 80);  // the shade over the game
    std::string path = ::testing::TempDir() + "house_ad_card.png";
    ASSERT_TRUE(platform::WritePng(path, shot));
    std::cout << "card screenshot: " << path << "\n";
    // The scene was given a bare pointer, so it has to let go before `fonts` is destroyed at the
    // end of this block.
    engine.scene().SetFonts(nullptr);
  }

  ASSERT_TRUE(driver.Tap("/HouseAds/Card/Panel/Close"));
  EXPECT_FALSE(CardUp());
  EXPECT_TRUE(Logged(LogLevel::Info, "Interstitial ad full screen content closed."));
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 1);

  // Within 30 s the next closing screen gets none, even once one has loaded.
  OpenScreen("WishPanel");
  Advance(3);
  driver.Tap("/CanvasRoot/CanvasWindows/WishPanel/Close");
  EXPECT_FALSE(CardUp());
  EXPECT_TRUE(Logged(LogLevel::Error, "Interstitial ad is not ready yet."));
}

TEST_F(HouseAdsInGame, ARewardedAdvertGrantsItsRewardHalfASecondAfterThePlayerClosesIt) {
  Advance(3);
  int granted = 0;
  AdsManager::_instance->ShowRewardAd([&] { ++granted; });
  ASSERT_TRUE(CardUp());
  Advance(10.1);
  EXPECT_TRUE(Logged(LogLevel::Info, "Rewarded ad granted a reward: 1 reward"));
  ASSERT_TRUE(driver.Tap("/HouseAds/Card/Panel/Close"));
  // The reward is logged while the card is still up, but the callback waits for the close: at 0.4
  // s nothing is granted, at 0.4 + 0.2 = 0.6 s the half second has passed and it has run once.
  Advance(0.4);
  EXPECT_EQ(granted, 0);
  Advance(0.2);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 1);
}
