/*
 * Tests the parents' settings window from the grown-up check that guards it to the effect of its
 * rows. Opening goes through the bound gate, whose callback brings up the window; pressing a row
 * then changes a setting in the running game and in the store, where the next boot finds it. The
 * fixture supplies small text tables, the window's layout and a gate that passes at once. A test
 * must boot the game before it opens the window, and checks what it did through the window's
 * nodes, the settings and the store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "foundation/Version.h"
#include "foundation/app/GameWorld.h"
#include "foundation/localization/LanguageText.h"
#include "foundation/panels/PanelController.h"
#include "foundation/progress/GameData.h"
#include "foundation/ports/Backups.h"
#include "foundation/ports/GrownUpGate.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/settings/ParentSettings.h"
#include "foundation/settings/ParentsCorner.h"
#include "outreach/ParentsPanel.h"
#include "outreach/RegisterPanels.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using foundation::LanguageChoice;
using foundation::ParentsCorner;
using foundation::ParentSettings;
using outreach::ParentsPanel;

// A grown-up who always passes, one whose answer the test gives later, and
// back-ups that count their uses.
struct PassingGate final : foundation::ports::GrownUpGate {
  // Calls back before Ask returns, so a window opened through it needs no further step from the
  // test.
  void Ask(std::function<void()> passed) override { passed(); }
};
// Puts the callback in a variable of the test, which decides when, or whether, the check is
// passed. That variable must outlive the gate.
struct HeldGate final : foundation::ports::GrownUpGate {
  explicit HeldGate(std::function<void()>& pending) : pending_(pending) {}
  void Ask(std::function<void()> passed) override { pending_ = std::move(passed); }
  std::function<void()>& pending_;
};
struct CountingBackups final : foundation::ports::Backups {
  bool CanBackUp() const override { return canBackUp; }
  bool CanRestore() const override { return canRestore; }
  void BackUp() override { ++backUps; }
  void Restore() override { ++restores; }
  // Plain fields, so a test can change what is on offer between two openings of the window.
  bool canBackUp = false, canRestore = false;
  int backUps = 0, restores = 0;
};

class ParentsPanelTest : public foundation::testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // The title, 11081, differs in all three languages, Simplified and Traditional included, so
    // reading it tells which table is in use. 10001 stands in for a text outside the window, and
    // 11087 and 11088 are the words for a switch's state.
    content.Tables({
        {"default_language",
         {R"({"ID":11,"stringID":"English","jsonName":"language_en"})",
          R"({"ID":41,"stringID":"ChineseSimplified","jsonName":"language_cn"})",
          R"({"ID":42,"stringID":"ChineseTraditional","jsonName":"language_tw"})"}},
        {"language_en", {R"({"ID":10001,"text":"Hello"})", R"({"ID":11081,"text":"For parents"})",
                         R"({"ID":11087,"text":"On"})", R"({"ID":11088,"text":"Off"})"}},
        {"language_cn", {R"({"ID":10001,"text":"你好"})", R"({"ID":11081,"text":"家长专区"})"}},
        {"language_tw", {R"({"ID":10001,"text":"你好呀"})", R"({"ID":11081,"text":"家長專區"})"}},
        {"global", {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})",
                    R"({"ID":2,"stringID":"BGbigId","param1":"12002"})",
                    R"({"ID":3,"stringID":"PrivacyURL","param1":"https://example.org/privacy"})"}},
    });
    content.GameLayout(ParentsPanel::kName);
    content.Sheet("titleui", {"windowFrame", "tag"});
    content.Sheet("dressui", {"button"});
    outreach::RegisterPanels();
  }

  // A gate that always lets the grown-up through.
  void OpenGate() { gateBound.emplace(passingGate); }
  // Replaces any binding left from an earlier opening, so a test may open the window as often as
  // it likes.
  void OpenWindow() {
    OpenGate();
    ParentsCorner::Open();
    Frames(1);
    ASSERT_NE(Window(), nullptr);
  }
  platform::Node* Window() const { return foundation::PanelController::Instance().PanelRoot(ParentsPanel::kName); }
  platform::Node* InWindow(std::string_view path) const {
    platform::Node* root = Window();
    return root ? root->Find(path) : nullptr;
  }
  void Press(std::string_view path) {
    platform::Node* node = InWindow(path);
    ASSERT_NE(node, nullptr) << path;
    node->Get<platform::ui::Button>()->Click();
    // Lets the press play out before the test looks at its result.
    Advance(0.3);
  }
  std::string TextAt(std::string_view path) const {
    platform::Node* node = InWindow(path);
    auto* text = node ? node->Get<platform::ui::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }

  PassingGate passingGate;
  // Declared after the gate it refers to: members are destroyed in reverse order, so the binding
  // goes first.
  std::optional<foundation::ports::GrownUpGate::Binding> gateBound;
};

TEST_F(ParentsPanelTest, OpensOnlyThroughAPassedGrownUpCheck) {
  BootAndStart();
  // With no gate bound the window stays shut and the reason is logged; a missing check does not
  // count as a passed one.
  ParentsCorner::Open();
  Frames(1);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(Logged("no grown-up check is bound"));

  std::function<void()> pending;
  HeldGate held{pending};
  foundation::ports::GrownUpGate::Binding bound{held};
  ParentsCorner::Open();
  Frames(2);
  EXPECT_EQ(Window(), nullptr) << "opened before the check was passed";
  ASSERT_TRUE(pending);
  // Nothing but this call stands between the waiting request and the window.
  pending();
  Frames(1);
  EXPECT_NE(Window(), nullptr);
}

TEST_F(ParentsPanelTest, DefaultsAreTheGameAsItPlaysWithoutThem) {
  BootAndStart("zh-Hans");
  ParentSettings& settings = ParentSettings::Instance();
  EXPECT_TRUE(settings.SoundEffects());
  EXPECT_FALSE(settings.CalmMotion());
  EXPECT_FALSE(engine->tweens().calm());
  // The stored choice stays System; ShownLanguage is what that choice comes to on a system set to
  // zh-Hans.
  EXPECT_EQ(settings.Language(), LanguageChoice::System);
  EXPECT_EQ(settings.ShownLanguage(), platform::SystemLanguage::ChineseSimplified);
  OpenWindow();
  EXPECT_EQ(TextAt("Frame/Title"), "家长专区");
}

TEST_F(ParentsPanelTest, EachSettingAppliesAtOnceIsStoredAndIsReadAfterARestart) {
  BootAndStart();
  OpenWindow();
  // Read rather than assumed, since the press only flips the switch: the test expects the opposite
  // of whatever it was.
  const bool music = foundation::PlayerProgress::Instance().GameData().MusicSwitch();
  Press("Rows/Music");
  Press("Rows/Sound");
  Press("Rows/Calm");
  Press("Rows/Language/Traditional");
  EXPECT_EQ(foundation::PlayerProgress::Instance().GameData().MusicSwitch(), !music);
  EXPECT_FALSE(ParentSettings::Instance().SoundEffects());
  EXPECT_TRUE(engine->tweens().calm());
  EXPECT_EQ(TextAt("Frame/Title"), "家長專區");
  // Sound starts on and calm motion off, so one press each stores 0 and 1. The language is stored
  // as the number of its enum value, so renumbering the enum would change what stored settings
  // mean.
  EXPECT_EQ(store().GetInt(ParentSettings::kSoundEffectsKey), 0);
  EXPECT_EQ(store().GetInt(ParentSettings::kCalmMotionKey), 1);
  EXPECT_EQ(store().GetInt(ParentSettings::kLanguageKey), int(LanguageChoice::ChineseTraditional));

  // Booting again plays the part of a restart: what follows can only hold if the settings came
  // back from the store.
  BootAndStart();
  EXPECT_EQ(foundation::PlayerProgress::Instance().GameData().MusicSwitch(), !music);
  EXPECT_FALSE(ParentSettings::Instance().SoundEffects());
  EXPECT_TRUE(engine->tweens().calm());
  EXPECT_EQ(ParentSettings::Instance().ShownLanguage(), platform::SystemLanguage::ChineseTraditional);
  OpenWindow();
  EXPECT_EQ(TextAt("Frame/Title"), "家長專區");
  Press("Rows/Language/System");  // back to the system's English
  EXPECT_EQ(TextAt("Frame/Title"), "For parents");
  EXPECT_EQ(TextAt("Rows/Calm/State"), "On");
}

TEST_F(ParentsPanelTest, ANewLanguageRefreshesTextsAlreadyOnScreen) {
  BootAndStart();
  platform::Node* canvas = Find("CanvasRoot");
  ASSERT_NE(canvas, nullptr);
  // A caption behind the window whose id the layout gives.
  platform::Node* shown = canvas->AddChild("Caption");
  shown->Add<platform::ui::Text>();
  // The caption knows its text by id, which is what lets a change of language look it up again; a
  // text set directly would have nothing to look up.
  shown->Add<foundation::LanguageText>(10001);
  OpenWindow();
  EXPECT_EQ(shown->Get<platform::ui::Text>()->text(), "Hello");
  Press("Rows/Language/Simplified");
  EXPECT_EQ(shown->Get<platform::ui::Text>()->text(), "你好");
  EXPECT_EQ(TextAt("Frame/Title"), "家长专区");
}

TEST_F(ParentsPanelTest, BackUpAndRestoreRowsShowOnlyWhenBound) {
  BootAndStart();
  OpenWindow();
  EXPECT_FALSE(InWindow("Rows/BackUp")->activeSelf());
  EXPECT_FALSE(InWindow("Rows/Restore")->activeSelf());
  // The window must be closed and opened again for the rows to follow a new binding, and the null
  // check proves it really went.
  Press("Frame/Close");
  Frames(1);
  ASSERT_EQ(Window(), nullptr);

  CountingBackups backups;
  backups.canBackUp = true;
  foundation::ports::Backups::Binding bound{backups};
  OpenWindow();
  ASSERT_TRUE(InWindow("Rows/BackUp")->activeSelf());
  EXPECT_FALSE(InWindow("Rows/Restore")->activeSelf());
  // Alone, the row is as wide as the others.
  EXPECT_EQ(InWindow("Rows/BackUp")->rect().sizeDelta().x, InWindow("Rows/Privacy")->rect().sizeDelta().x);
  Press("Frame/Close");
  Frames(1);

  backups.canRestore = true;
  OpenWindow();
  // With both on offer the two rows share the width that one of them filled alone, so each press
  // must reach its own action and count once.
  EXPECT_LT(InWindow("Rows/BackUp")->rect().sizeDelta().x, InWindow("Rows/Privacy")->rect().sizeDelta().x);
  Press("Rows/BackUp");
  Press("Rows/Restore");
  EXPECT_EQ(backups.backUps, 1);
  EXPECT_EQ(backups.restores, 1);
}

TEST_F(ParentsPanelTest, ShowsTheVersionAndTheDataFolder) {
  BootAndStart();
  OpenWindow();
  EXPECT_EQ(TextAt("Rows/Folder/Path"), engine->paths().persistentData);
  // Searches for the version inside the row's text, so the row may carry other words around it.
  EXPECT_NE(TextAt("Rows/Version").find(foundation::VersionText()), std::string::npos);
}

}  // namespace
