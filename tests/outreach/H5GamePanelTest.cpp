/*
 * Opens the web game panel in a booted game and checks the addresses it builds, the way out to the
 * browser, and the music and banner switches around its life. The site it uses is a static set by
 * the fixture, and the argument given to Open picks the game. A recorder listens to the music
 * event, and a fake advert port records banner switches.
 */
#include <gtest/gtest.h>

#include "OutreachWorld.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/EventType.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "outreach/H5GamePanel.h"
#include "support/RecordingAdverts.h"

namespace {

using outreach::H5GamePanel;

// Keeps each value of the music event in order, so a test can check how often it was raised as
// well as its last state.
struct MusicRecorder {
  std::vector<bool> seen;
  void OnMusic(bool on) { seen.push_back(on); }
};

class H5GamePanelTest : public outreach::testing_support::OutreachWorld {
 protected:
  void SetUp() override {
    OutreachWorld::SetUp();
    content.GameLayout("H5GamePanel");
    content.Sheet("common", {"mask", "close", "arrowLeft", "clickRing1", "clickRing2", "clickStar", "clickHeart",
                             "star", "heart", "shine"});
    // Must be set before the panel opens. The first value starts each address, the second is the
    // path part for "MakerUp" and the third is where the back button leads.
    H5GamePanel::site = {"https://games.example", "glam-salon", "avatar-maker"};
    BootAndStart();
    foundation::EventCenter::AddListener(foundation::EventType::Music, &music, &MusicRecorder::OnMusic);
  }
  void TearDown() override {
    // The listener points into this fixture, so it has to be removed before the fixture is
    // destroyed.
    foundation::EventCenter::RemoveListener(foundation::EventType::Music, &music, &MusicRecorder::OnMusic);
    H5GamePanel::site = {};
    OutreachWorld::TearDown();
  }
  H5GamePanel* Open(const std::string& game) {
    foundation::PanelController::Instance().Open(H5GamePanel::kName, {game});
    Advance(1.2);  // behind the loading panel
    return foundation::PanelController::Instance().Find<H5GamePanel>();
  }
  MusicRecorder music;
};

TEST_F(H5GamePanelTest, TheArgumentChoosesTheGameAndBackAlwaysGoesToTheAvatarGame) {
  struct Case {
    const char* game;
    const char* url;
  };
  // "Game" gives the host plus "/dol", while "MakerUp" puts the second site value into a longer
  // path. The back button leads to the same address from both.
  for (const Case& c :
       {Case{"Game", "https://games.example/dol"}, Case{"MakerUp", "https://games.example/game/glam-salon/play?dol"}}) {
    H5GamePanel* panel = Open(c.game);
    ASSERT_NE(panel, nullptr) << c.game;
    EXPECT_EQ(panel->url(), c.url);
    Press(H5GamePanel::kName, "ban/backBtn");
    Advance(0.3);
    EXPECT_EQ(panel->url(), "https://games.example/avatar-maker");
    Press(H5GamePanel::kName, "ban/closeBtn");
    Advance(0.3);
    EXPECT_EQ(foundation::PanelController::Instance().Find(H5GamePanel::kName), nullptr);
  }
}

TEST_F(H5GamePanelTest, OpenGoesToTheBrowserOnlyThroughTheGate) {
  Open("Game");
  Press(H5GamePanel::kName, "webView/card/open");
  Advance(0.3);
  EXPECT_TRUE(opened.empty());
  AnswerRight();
  EXPECT_EQ(opened, std::vector<std::string>{"https://games.example/dol"});
}

TEST_F(H5GamePanelTest, OnlyAnHttpsSiteIsOpened) {
  // Covers plain http, no host, and a script address whose closing slashes would turn the appended
  // path into a script comment. Each must leave the address empty and hide the open button.
  for (const char* host : {"http://games.example", "", "javascript:alert(1)//"}) {
    H5GamePanel::site.host = host;
    H5GamePanel* panel = Open("Game");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->url(), "") << host;
    EXPECT_FALSE(PanelNode(H5GamePanel::kName, "webView/card/open")->activeSelf()) << host;
    // Closed on each round so that the next host is read by a newly opened panel.
    foundation::PanelController::Instance().Close(H5GamePanel::kName);
    Frames(2);
  }
}

TEST_F(H5GamePanelTest, MusicAndBannerAreOffWhileThePanelExistsAndComeBackAsTheyWere) {
  testing_support::RecordingAdverts ads;
  foundation::ports::Adverts::Binding bound{ads};
  std::vector<bool>& bannerHidden = ads.bannerSwitches;
  for (bool before : {true, false}) {
    bannerHidden.clear();
    foundation::PlayerProgress::Instance().GameData().SetMusicSwitch(before);
    // Cleared after the switch is set, so that only events raised by the panel's opening and
    // closing are counted.
    music.seen.clear();
    Open("MakerUp");
    EXPECT_EQ(music.seen, std::vector<bool>{false}) << before;
    EXPECT_EQ(bannerHidden, std::vector<bool>{true});
    foundation::PanelController::Instance().Close(H5GamePanel::kName);
    Frames(2);
    // Closing raises the event again with the player's own setting, so with music off before,
    // false is seen twice. For the banner, true means hidden, and closing brings it back in both
    // rounds.
    EXPECT_EQ(music.seen, (std::vector<bool>{false, before})) << before;
    EXPECT_EQ(bannerHidden, (std::vector<bool>{true, false}));
  }
}

}  // namespace
