/*
 * Boots a whole game headless and checks start-up, teardown, the renaming of older doll files and
 * a run over built content. A test that needs other content or saved files changes them before
 * booting, because start-up reads them within its first five frames. The checks then look at the
 * scene, the singletons and the log lines that GameWorld captures.
 */
#include "foundation/app/Game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "foundation/app/GameWorld.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/Toast.h"
#include "foundation/panels/ToastType.h"
#include "foundation/startup/CommonObject.h"
#include "foundation/startup/GameLanuch.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using namespace foundation;

class GameTest : public testing_support::GameWorld {};

TEST_F(GameTest, WithoutASceneLayoutTheGameStillRunsAndSaysWhy) {
  content.Remove("item/mainscene.bytes");
  BootAndStart();
  EXPECT_FALSE(game->sceneBuilt());
  EXPECT_TRUE(Logged("No scene layout MainScene"));
  EXPECT_TRUE(Logged("CanvasRoot"));
  Frames(10);
}

TEST_F(GameTest, TheGameTearsItsSceneDownWhenItGoes) {
  BootAndStart();
  EXPECT_NE(GameLanuch::_instance, nullptr);
  EXPECT_NE(CommonObject::_instance, nullptr);
  // Only the game goes here; the engine stays, so its scene root and routine count can still be
  // read. Shutdown in TearDown may reset the empty pointer again.
  game.reset();
  EXPECT_EQ(GameLanuch::_instance, nullptr);
  EXPECT_EQ(CommonObject::_instance, nullptr);
  EXPECT_EQ(engine->scene().root().childCount(), 0u);
  Frames(3);
  EXPECT_EQ(engine->routines().runningCount(), 0u);
}

// A doll file only earlier builds read takes its one spelling when the game
// starts, so the room, the export and an import all see the same doll.
TEST_F(GameTest, AStartGivesOlderDollNamesTheirOneSpelling) {
  const std::filesystem::path dolls = std::filesystem::path(data.path()) / "BodyDir";
  std::filesystem::create_directories(dolls);
  std::ofstream(dolls / "BodySave_007.data") << "doll seven";
  BootAndStart();
  EXPECT_TRUE(std::filesystem::exists(dolls / "BodySave_7.data"));
  EXPECT_FALSE(std::filesystem::exists(dolls / "BodySave_007.data"));
  EXPECT_TRUE(Logged("Dolls: BodySave_007.data renamed to BodySave_7.data"));
}

// The installed content of this build, when the content target has run.
class InstalledContentTest : public testing_support::GameWorld {
 protected:
  // The base set-up comes before the skip because TearDown also runs for a skipped test and puts
  // back the log sink saved there.
  void SetUp() override {
    GameWorld::SetUp();
    if (!std::filesystem::exists(std::filesystem::path(DOLLHOUSE_CONTENT_DIR) / "item/mainscene.bytes"))
      GTEST_SKIP() << "no built content in " << DOLLHOUSE_CONTENT_DIR;
  }
  // Differs from Boot in using the built content and passing no features. The data folder is kept,
  // so the second language starts on what the first one stored.
  void BootInstalled(const std::string& lang) {
    Shutdown();
    platform::EngineOptions options;
    options.headless = true;
    options.clock = platform::Clock::Mode::Manual;
    options.dataDir = data.path();
    options.contentDir = DOLLHOUSE_CONTENT_DIR;
    options.lang = lang;
    engine = std::make_unique<platform::Engine>(options);
    game = std::make_unique<Game>(*engine);
    Frames(5);
  }
};

TEST_F(InstalledContentTest, TheGameBootsThroughAllFiveFrames) {
  for (const char* lang : {"en", "zh-Hans"}) {
    logs.clear();
    BootInstalled(lang);
    EXPECT_TRUE(game->sceneBuilt());
    EXPECT_FALSE(engine->scene().Find("Canvas/StartLoading"));
    platform::Node* effect = engine->scene().Find("CanvasRoot/CanvasTips/clickPtc(Clone)");
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->Find("img_1")->Get<platform::ui::Image>()->sprite().valid());
    EXPECT_FALSE(CommonData::Instance().LanguageData.empty());
    EXPECT_FALSE(CommonData::Instance().GlobalTable.empty());

    PanelController::Instance().Open<Toast>({ToastType::LangID, 10016});
    Toast* toast = PanelController::Instance().Find<Toast>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->panelTransform->Find("Text")->Get<platform::ui::Text>()->text(),
              CommonData::Instance().LanguageData.At(10016).text);
    EXPECT_TRUE(toast->panelTransform->Get<platform::ui::Image>()->sprite().valid());

    // SetUp names DiceStartPanel as the title screen, but this game is built without features, so
    // lines about it are let through. Any other warning or error fails the test; information lines
    // go to infoLogs and are not looked at.
    for (const std::string& line : logs)
      EXPECT_NE(line.find("DiceStartPanel"), std::string::npos) << "unexpected: " << line;
  }
}

}  // namespace
