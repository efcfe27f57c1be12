/*
 * Drives the title panel as a player would: it boots the game, presses nodes by path, and reads
 * back the panels opened, the active nodes and the texts. StartGame gives a first run and Restart
 * a later one on the same saved progress, which is what separates the first game from the rest.
 * The link's width test stands apart from the fixture, with its own engine and the game's font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "TitleWorld.h"
#include "dice/DiceStartPanel.h"
#include "foundation/app/DebugTools.h"
#include "foundation/helpers/CrossPromotion.h"
#include "foundation/panels/DressOpenType.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/tables/CommonData.h"
#include "platform/scene/Node.h"
#include "platform/text/FontCache.h"
#include "platform/ui/Text.h"
#include "support/RecordingLinks.h"

namespace {

using dice::testing_support::OpenedPanels;
using foundation::DiceGameData;

class DiceStartPanelTest : public dice::testing_support::TitleWorld {
 protected:
  // Start-up opens the title in its third frame; its start button is wired
  // one frame after the layout is ready.
  void StartGame() {
    BootAndStart();
    Frames(2);
    ASSERT_TRUE(Live(dice::DiceStartPanel::kName));
  }
  // Saved progress survives this, while the in-memory DiceData does not. The list of opened panels
  // is emptied so that the tests can expect exactly one entry from the new run.
  void Restart() {
    Shutdown();
    // A new run of the game.
    dice::DiceData::Reset();
    OpenedPanels().clear();
    StartGame();
  }
  std::string Text(std::string_view path) const {
    platform::Node* node = PanelNode(dice::DiceStartPanel::kName, path);
    return node && node->Get<platform::ui::Text>() ? node->Get<platform::ui::Text>()->text() : "<none>";
  }
};

TEST_F(DiceStartPanelTest, TheFirstGameStartsInDressUpAndEveryLaterOneInTheRoom) {
  StartGame();
  // The flag is already down once the title is open, yet the press below must still lead to
  // dress-up, so the button cannot depend on reading the flag at the press.
  EXPECT_FALSE(foundation::PlayerProgress::Instance().GameData().IsFirstGame());
  Press(dice::DiceStartPanel::kName, "BG/Start");
  ASSERT_EQ(OpenedPanels().size(), 1u);
  EXPECT_EQ(OpenedPanels()[0].name, "DressPanel");
  ASSERT_EQ(OpenedPanels()[0].args.size(), 1u);
  // The cast throws when the argument holds another type, so this checks the type as well as the
  // value.
  EXPECT_EQ(std::any_cast<foundation::DressOpenType>(OpenedPanels()[0].args[0]), foundation::DressOpenType::Create);
  EXPECT_FALSE(Live(dice::DiceStartPanel::kName));

  // Two rounds show that the third run behaves like the second.
  for (int run = 0; run < 2; ++run) {
    Restart();
    Press(dice::DiceStartPanel::kName, "BG/Start");
    ASSERT_EQ(OpenedPanels().size(), 1u) << "run " << run;
    EXPECT_EQ(OpenedPanels()[0].name, "RoomPanel");
    EXPECT_TRUE(OpenedPanels()[0].args.empty());
  }
}

TEST_F(DiceStartPanelTest, TheDebugButtonShowsOnlyWhenTheGameRunsWithDebugTools) {
  for (bool debug : {false, true}) {
    // Set before the restart so that the title opens with the value under test; the first Restart
    // also serves as the first start.
    foundation::ShowDebugTools(debug);
    Restart();
    platform::Node* gm = PanelNode(dice::DiceStartPanel::kName, "GM");
    // The button exists in both cases and only its activity differs.
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->activeInHierarchy(), debug);
  }
  // Switched off again for the tests that follow.
  foundation::ShowDebugTools(false);
}

TEST_F(DiceStartPanelTest, OnlyALaterGameAsksForTheCrossPromotionAndOncePerRun) {
  // Clears a request left by an earlier test, which would make the first check fail.
  foundation::CrossPromotion::Reset();
  StartGame();
  EXPECT_FALSE(foundation::CrossPromotion::Instance().isAutoShow);
  // The flag is down after the first game's title too, although that game asks for nothing.
  EXPECT_FALSE(dice::DiceData::Instance().IsFirstOpenStart);
  Restart();
  EXPECT_TRUE(foundation::CrossPromotion::Instance().isAutoShow);
  foundation::CrossPromotion::Reset();
}

TEST_F(DiceStartPanelTest, TheEnergyBadgeShowsWholeBoxesAndShakesOnlyWhenOneCanOpen) {
  StartGame();
  platform::Node* toLucky = PanelNode(dice::DiceStartPanel::kName, "BG/ToLucky");
  platform::Node* point = PanelNode(dice::DiceStartPanel::kName, "BG/ToLucky/Point");
  ASSERT_TRUE(toLucky && point);
  EXPECT_FALSE(point->activeSelf()) << "a fresh game has no energy";

  struct Case {
    int energy;
    bool shown;
    const char* badge;
  };
  // The badge is energy divided by 10, rounded down: 25 gives 2 and 9 gives 0. Shown and hidden
  // cases alternate on one open panel, so the badge has to appear and disappear as energy changes.
  for (Case c : {Case{25, true, "2"}, Case{9, false, "0"}, Case{10, true, "1"}, Case{0, false, "0"}}) {
    DiceGameData::Instance().SetEnergy(c.energy);
    bool moved = false;
    // A shake can pass through scale 1 at any one moment, so twelve samples over 2.4 s are
    // combined. After the case with 25, the scale must be back at exactly 1 by the first sample of
    // the case with 9.
    for (int sample = 0; sample < 12; ++sample) {
      Advance(0.2);
      platform::Vec3 scale = toLucky->rect().localScale();
      moved = moved || scale.x != 1.0f || scale.y != 1.0f;
    }
    EXPECT_EQ(point->activeSelf(), c.shown) << c.energy;
    EXPECT_EQ(Text("BG/ToLucky/Point/Text"), c.badge) << c.energy;
    EXPECT_EQ(moved, c.shown) << "shaking at energy " << c.energy;
  }
}

TEST_F(DiceStartPanelTest, CaptionsAndTitleArtFollowTheSystemLanguage) {
  // Boot is called directly because the language is passed there; the frames then carry start-up
  // as far as the open title.
  Boot("zh-Hans");
  Frames(7);
  ASSERT_TRUE(Live(dice::DiceStartPanel::kName));
  EXPECT_TRUE(PanelNode(dice::DiceStartPanel::kName, "BG/cn")->activeSelf());
  EXPECT_FALSE(PanelNode(dice::DiceStartPanel::kName, "BG/en")->activeSelf());
  EXPECT_EQ(Text("BG/ToDice/tip/Text"), "骰子");
  EXPECT_EQ(Text("BG/PoText"), "隐私政策");
}

TEST_F(DiceStartPanelTest, ThePrivacyTextIsAnUnderlinedLinkToTheConfiguredAddress) {
  testing_support::RecordingLinks links;
  // Declared after the recorder, so the binding is destroyed before the object it points calls to.
  foundation::ports::Links::Binding bound{links};
  StartGame();
  platform::Node* underline = PanelNode(dice::DiceStartPanel::kName, "BG/PoText/Underline");
  ASSERT_NE(underline, nullptr);
  const std::string line = underline->Get<platform::ui::Text>()->text();
  // Needed beside the next check, which an empty string would pass as well.
  EXPECT_FALSE(line.empty());
  EXPECT_EQ(line.find_first_not_of('_'), std::string::npos);
  // The button sits on the parent text, so the line drawn over it must not catch the pointer.
  EXPECT_FALSE(underline->Get<platform::ui::Text>()->raycastTarget);
  PanelNode(dice::DiceStartPanel::kName, "BG/PoText")->Get<platform::ui::Button>()->Click();
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://example.com/policy.html"});
}

TEST_F(DiceStartPanelTest, APrivacyLinkWithoutAnAddressIsReportedAndOpensNothing) {
  testing_support::RecordingLinks links;
  foundation::ports::Links::Binding bound{links};
  StartGame();
  // Cleared after the title has opened, so the address has to be looked up at the click.
  foundation::CommonData::Instance().GlobalTable.Clear();
  PanelNode(dice::DiceStartPanel::kName, "BG/PoText")->Get<platform::ui::Button>()->Click();
  EXPECT_TRUE(links.opened.empty());
  EXPECT_TRUE(Logged("no privacy policy address"));
}

// The link's width rule, measured with the game's font.
TEST(CreateLinkTest, TheUnderlineIsAsWideAsTheTextInUnderscores) {
  platform::EngineOptions options;
  options.headless = true;
  options.clock = platform::Clock::Mode::Manual;
  platform::Engine engine(options);
  auto fonts = platform::FontCache::Open(std::string(DOLLHOUSE_CONTENT_DIR) + "/fonts/game.ttf");
  // Without a font there are no glyph widths to compare, so the test is skipped rather than
  // failed.
  if (!fonts) GTEST_SKIP() << "built content has no font";
  engine.scene().SetFonts(fonts.get());
  platform::Node* node = engine.scene().root().AddChild("Link");
  auto& text = node->Add<platform::ui::Text>();
  text.SetWrap(false);
  text.SetFontSize(40);
  int clicks = 0;
  for (const char* label : {"i", "Privacy Policy", "隐私政策"}) {
    text.SetText(label);
    platform::Node* old = node->Find("Underline");
    // CreateLink adds a new child for each call; renaming the earlier one makes Find return the
    // new one.
    if (old) old->SetName("Old");
    dice::DiceStartPanel::CreateLink(text, [&] { ++clicks; });
    auto* underline = node->Find("Underline")->Get<platform::ui::Text>();
    // Copied first, because the same text object is then set to a single underscore to measure its
    // width.
    std::string copy = underline->text();
    underline->SetText("_");
    float unit = underline->preferredWidth();
    // The ratio is rounded to the nearest whole number, with halves going to the even one, and
    // raised to at least 1: 5.3 gives 5, 2.5 gives 2, and 0.4 gives 1 instead of an empty line.
    long expected = std::max(1L, std::lround(std::nearbyint(text.preferredWidth() / unit)));
    EXPECT_EQ(static_cast<long>(copy.size()), expected) << label;
    EXPECT_FLOAT_EQ(node->Find("Underline")->rect().size().y, node->rect().size().y - 15) << label;
  }
  // Three links were made on this node, but one click counts once: a later call replaces the
  // earlier handler.
  node->Get<platform::ui::Button>()->Click();
  EXPECT_EQ(clicks, 1);
  // The scene holds a plain pointer, and the fonts, declared after the engine, are destroyed
  // before it.
  engine.scene().SetFonts(nullptr);
}

}  // namespace
