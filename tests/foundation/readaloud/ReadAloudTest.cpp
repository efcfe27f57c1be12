/*
 * Checks the speaker button that reads a window's texts aloud, from the stored mode to the request
 * that reaches the speech engine. The fixture binds a recording engine to the speech port, boots
 * the game in a given mode and opens a probe window whose layout mixes readable and unreadable
 * texts. A tap, or the opening itself, sends one request with the texts and the language. The
 * recorder then stays on a part until the test advances it, which makes the tinting and the
 * stopping visible frame by frame.
 */
#include "foundation/readaloud/ReadAloud.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/app/GameWorld.h"
#include "foundation/localization/TextFormat.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ProbePanels.h"
#include "foundation/ports/Speech.h"
#include "foundation/readaloud/SpeakerButton.h"
#include "foundation/settings/ParentSettings.h"
#include "platform/driver/PlayDriver.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/speech/RecordingSpeech.h"
#include "platform/ui/Text.h"

namespace {

using namespace foundation::testing_support;
using foundation::PanelController;
using foundation::ReadAloud;
using foundation::ReadAloudMode;
using Parts = std::vector<std::string>;

inline constexpr char kReadRewardName[] = "RewardProbePanel";
inline constexpr char kReadParentsName[] = "GrownUpsProbePanel";
inline constexpr char kReadScreenName[] = "ScreenProbePanel";
using ReadRewardWindow = ProbePanel<kReadRewardName, foundation::CacheType::RealTime>;
// A grown-ups' window says that no child reads it.
class ReadGrownUpsWindow : public ProbePanel<kReadParentsName, foundation::CacheType::RealTime> {
 public:
  // The window opts out on its own in OnInit, after the base class has done its part.
  void OnInit() override {
    ProbePanel::OnInit();
    readAloud = false;
  }
};
using ReadScreen = ProbePanel<kReadScreenName, foundation::CacheType::RealTime, foundation::PanelOrder::Canvas>;

// A reward window: a title, a text with a placeholder the test fills, a
// hidden text, a faded group, an empty text and a button's label.
std::string ReadWindowLayout(const std::string& name) {
  // `extra` is pasted between two JSON members, so a value other than the empty default must end
  // with a comma, as the "active" entry does.
  auto text = [](const char* node, const char* shown, const char* extra = "") {
    return std::string(R"({"name": ")") + node + R"(", "rect": {"sizeDelta": [500, 80]}, )" + extra +
           R"("components": [{"type": "Text", "text": ")" + shown + R"("}]})";
  };
  // Three texts can be read: the title, the amount once it is filled, and the button's label.
  // "Hidden" is inactive, "Tip" sits in a group with alpha 0 and "Empty" holds a single space.
  return R"({"name": ")" + name + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "CanvasGroup"}],
    "children": [{"name": "BG", "rect": {"sizeDelta": [800, 900]}, "children": [)" +
         text("Title", "You Got It!") + ", " + text("Amount", "") + ", " + text("Hidden", "Secret", R"("active": false, )") +
         R"(, {"name": "Faded", "components": [{"type": "CanvasGroup", "alpha": 0}], "children": [)" + text("Tip", "Not now") +
         "]}, " + text("Empty", " ") + R"(, {"name": "Close", "rect": {"sizeDelta": [200, 100]},
        "components": [{"type": "Image", "sprite": "thumb/common/mask"}, {"type": "Button"}],
        "children": [)" + text("Label", "Collect") + "]}]}]}";
}

class ReadAloudTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    content.Sheet("playtime", {"speaker"});
    // All three panels get the same layout, so a missing speaker comes from the kind of window and
    // not from its nodes.
    for (const char* name : {kReadRewardName, kReadParentsName}) content.Template(name, ReadWindowLayout(name));
    content.Template(kReadScreenName, ReadWindowLayout(kReadScreenName));
    speechBound.emplace(port);
  }
  void TearDown() override {
    // The world goes down while the speech port is still bound; the binding is released after it.
    GameWorld::TearDown();
    speechBound.reset();
  }
  void StartWith(ReadAloudMode mode, const std::string& lang = "en") {
    // The mode is in the store before the boot, so the first window opened already follows it.
    store().SetInt(ReadAloud::kKey, int(mode));
    BootAndStart(lang);
  }
  // Opens the reward window and fills its placeholder, as windows do in OnShow.
  foundation::PanelBase& OpenReward() {
    // The amount is still empty when Open returns and is filled right after, in the same frame. A
    // reading that started inside Open would miss it.
    PanelController::Instance().Open<ReadRewardWindow>();
    foundation::PanelBase& window = *PanelController::Instance().Find(kReadRewardName);
    window.FindNode("BG/Amount")->Get<platform::ui::Text>()->SetText(foundation::FormatText("Gold x{0}", {"100"}));
    return window;
  }
  // Null means that no speaker was ever made for the window. A speaker that exists but is hidden
  // is told apart by SpeakerShown.
  platform::Node* Speaker(const char* panel) const {
    foundation::PanelBase* window = PanelController::Instance().Find(panel);
    return window ? window->panelTransform->Find("BG/ReadAloud") : nullptr;
  }
  bool SpeakerShown(const char* panel) const {
    platform::Node* speaker = Speaker(panel);
    return speaker && speaker->activeInHierarchy();
  }
  bool Tap(const std::string& path) {
    platform::PlayDriver driver(*engine);
    driver.SetPanelResolver(&foundation::Game::PanelRoot);
    return driver.Tap(path);
  }
  platform::Color ColorOf(const char* path) const {
    return PanelController::Instance().Find(kReadRewardName)->FindNode(path)->Get<platform::ui::Text>()->color();
  }

  // The order matters: the port wraps the recorder and the binding refers to the port, so they are
  // destroyed from the last to the first.
  platform::RecordingSpeech speech;
  foundation::ports::SpeechOnEngine port{speech};
  std::optional<foundation::ports::Speech::Binding> speechBound;
};

// In the order of the layout. "Gold x100" appears nowhere in the layout, so finding it proves that
// the text is taken when the reading starts.
const Parts kReadShownTexts = {"You Got It!", "Gold x100", "Collect"};

TEST_F(ReadAloudTest, OffByDefaultNoWindowHasASpeaker) {
  BootAndStart();
  OpenReward();
  EXPECT_EQ(Speaker(kReadRewardName), nullptr);
  EXPECT_EQ(ReadAloud::Mode(), ReadAloudMode::Off);
}

TEST_F(ReadAloudTest, ATapReadsTheShownTextsWithTheirValuesInTheGamesLanguage) {
  StartWith(ReadAloudMode::Buttons);
  OpenReward();
  Frames(2);
  ASSERT_TRUE(SpeakerShown(kReadRewardName));
  // Two frames have passed since the opening, enough for a window that reads itself, so the empty
  // list shows that this mode waits for the tap.
  EXPECT_TRUE(speech.requests().empty()) << "buttons only read when tapped";
  ASSERT_TRUE(Tap(std::string(kReadRewardName) + ":BG/ReadAloud"));
  ASSERT_EQ(speech.requests().size(), 1u);
  EXPECT_EQ(speech.requests()[0].parts, kReadShownTexts);
  EXPECT_EQ(speech.requests()[0].language, platform::SystemLanguage::English);
}

TEST_F(ReadAloudTest, TheTextHeardIsTintedAndEveryTextGetsItsColourBack) {
  StartWith(ReadAloudMode::Buttons);
  OpenReward();
  // Taken before the tap, as the tint replaces it. The same colour serves for all three texts
  // because the layout gives none of them its own.
  const platform::Color title = ColorOf("BG/Title");
  ASSERT_TRUE(Tap(std::string(kReadRewardName) + ":BG/ReadAloud"));
  // The tint follows the part being heard on the next frame, so a frame has to pass after the tap
  // and after each advance.
  Frames(1);
  EXPECT_EQ(ColorOf("BG/Title"), foundation::SpeakerButton::kHeard);
  speech.Advance();
  Frames(1);
  EXPECT_EQ(ColorOf("BG/Title"), title);
  EXPECT_EQ(ColorOf("BG/Amount"), foundation::SpeakerButton::kHeard);
  // From the amount, the first advance moves on to the label and the second ends the reading,
  // after which no text may stay tinted.
  speech.Advance();
  speech.Advance();
  Frames(1);
  EXPECT_EQ(ColorOf("BG/Amount"), title);
  EXPECT_EQ(ColorOf("BG/Close/Label"), title);
}

TEST_F(ReadAloudTest, ClosingTheWindowStopsTheReading) {
  StartWith(ReadAloudMode::Buttons);
  OpenReward();
  ASSERT_TRUE(Tap(std::string(kReadRewardName) + ":BG/ReadAloud"));
  // 0 is the first part, and -1 below means that nothing is sounding.
  ASSERT_EQ(speech.SoundingPart(), 0);
  PanelController::Instance().Close(kReadRewardName);
  Frames(3);
  EXPECT_EQ(speech.SoundingPart(), -1);
}

TEST_F(ReadAloudTest, InReadWhenOpenedAWindowReadsItselfOnceItsTextsAreSet) {
  StartWith(ReadAloudMode::ReadWhenOpened, "zh-Hans");
  OpenReward();
  // One frame is enough for the amount to be filled and the reading to begin; the five frames
  // further down show that it does not repeat.
  Frames(1);
  ASSERT_EQ(speech.requests().size(), 1u);
  EXPECT_EQ(speech.requests()[0].parts, kReadShownTexts);
  EXPECT_EQ(speech.requests()[0].language, platform::SystemLanguage::ChineseSimplified);
  Frames(5);
  EXPECT_EQ(speech.requests().size(), 1u) << "once per opening";
}

TEST_F(ReadAloudTest, NoSpeakerWithoutAnEngineOrOnGrownUpsWindowsAndScreens) {
  speech.SetAvailable(false);
  StartWith(ReadAloudMode::Buttons);
  OpenReward();
  // Without an engine the window may own a speaker, as long as it is hidden. The grown-ups' window
  // and the screen below must not have the node at all.
  EXPECT_FALSE(SpeakerShown(kReadRewardName)) << "no engine: hidden";
  PanelController::Instance().Close(kReadRewardName);
  Frames(3);
  // The engine is back before the next two open, so its absence cannot be the reason they have no
  // speaker.
  speech.SetAvailable(true);
  PanelController::Instance().Open<ReadGrownUpsWindow>();
  PanelController::Instance().Open<ReadScreen>();
  EXPECT_EQ(Speaker(kReadParentsName), nullptr);
  EXPECT_EQ(Speaker(kReadScreenName), nullptr);
  // With the binding gone, the port's fallback answers, and it counts as having no engine.
  speechBound.reset();
  OpenReward();
  EXPECT_FALSE(SpeakerShown(kReadRewardName)) << "nothing bound: hidden";
}

TEST_F(ReadAloudTest, MutedSoundEffectsHideTheSpeaker) {
  // Stored before the boot. The mode still asks for buttons and the engine is available, so the
  // mute alone hides the speaker.
  store().SetInt(foundation::ParentSettings::kSoundEffectsKey, 0);
  StartWith(ReadAloudMode::Buttons);
  OpenReward();
  EXPECT_FALSE(SpeakerShown(kReadRewardName));
}

TEST_F(ReadAloudTest, TurningItOffHidesTheSpeakerAtTheNextOpening) {
  StartWith(ReadAloudMode::Buttons);
  foundation::PanelBase& window = OpenReward();
  ASSERT_TRUE(SpeakerShown(kReadRewardName));
  // Changed while the window is open. The next Open reuses the same panel object, speaker
  // included, so the mode has to be checked at each opening and not just when the panel is made.
  ReadAloud::SetMode(ReadAloudMode::Off);
  PanelController::Instance().Open<ReadRewardWindow>();
  EXPECT_EQ(PanelController::Instance().Find(kReadRewardName), &window);
  EXPECT_FALSE(SpeakerShown(kReadRewardName));
}

}  // namespace
