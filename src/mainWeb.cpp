// The game in a browser page. The page (web/page) mounts the saves, loads
// the content and passes its query (?lang=, ?script=) as the command line.
// The browser owns the frame loop: main builds the game, plays a script when
// asked, and hands the frames to the browser; what it built lives on after
// main returns, for the frames to use.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Features.h"
#include "foundation/app/Game.h"
#include "foundation/backup/BackupActions.h"
#include "foundation/helpers/Tools.h"
#include "foundation/settings/ParentsCorner.h"
#include "foundation/startup/ContentCheck.h"
#include "outreach/ContactPanel.h"
#include "outreach/H5GamePanel.h"
#include "outreach/MatrixManager.h"
#include "outreach/OutreachSettings.h"
#include "outreach/ParentalGate.h"
#include "platform/Engine.h"
#include "platform/driver/LaunchOptions.h"
#include "platform/driver/PlayDriver.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"
#include "platform/scene/Node.h"
#include "platform/scene/RectTransform.h"
#include "room/Registration.h"
#include "services/AdsManager.h"
#include "services/DesktopServices.h"

namespace {

platform::EngineOptions EngineOptionsFor(const platform::LaunchOptions& launch, const platform::Paths& paths) {
  platform::EngineOptions options;
  // A script runs on the manual clock, as on the desktop, but draws in the page.
  options.clock = launch.script.empty() ? platform::Clock::Mode::Real : platform::Clock::Mode::Manual;
  if (launch.screen) options.screenSize = *launch.screen;
  options.dataDir = paths.persistentData;
  options.contentDir = paths.streamingAssets;
  options.lang = launch.lang;
  options.region = launch.region;
  return options;
}

struct WebGame {
  explicit WebGame(const platform::EngineOptions& options) : engine(options) {
    outreach::ParentalGate::InstallAsUrlOpener();
    features.registerFeatures = app::RegisterFeatures;
    features.startServices = [this] { studio.Start(); };
    game = std::make_unique<foundation::Game>(engine, std::move(features));
    services::AdsManager::CreateWithHouseNetwork(engine);
    outreach::OutreachSettings outreachSettings =
        outreach::OutreachSettings::Load(engine.paths().persistentData + "/services.json");
    foundation::Tools::Instance().SetPackageId(outreachSettings.packageId);
    outreach::ContactPanel::gameName = outreach::GameName(outreachSettings.gameName);
    outreach::H5GamePanel::site = {outreachSettings.webGamesHost, outreachSettings.makeUpSlug,
                                   outreachSettings.avatarSlug};
    outreach::MatrixManager::Create(engine.scene().root(), engine, outreachSettings);
    studio.CreateSceneObjects();
    foundation::ParentsCorner::AskGrownUp = [](std::function<void()> passed) {
      outreach::ParentalGate::Instance().RequestAction(std::move(passed));
    };
    foundation::ParentsCorner::BackUp = [this] { foundation::BackupActions::ExportWithToast(engine); };
    foundation::ParentsCorner::Restore = [this] { foundation::BackupActions::OfferNewestImport(engine); };
    room::SetPhotoCapture([this] {
      platform::Renderer* renderer = engine.renderer();
      return renderer ? renderer->Capture(engine.scene()) : platform::Pixels{};
    });
    room::SetPhotoBannerSwitch([](bool hidden) {
      if (services::AdsManager::_instance) services::AdsManager::_instance->SetBannerHidden(hidden);
    });
    outreach::H5GamePanel::SetBannerHidden = [](bool hidden) {
      if (services::AdsManager::_instance) services::AdsManager::_instance->SetBannerHidden(hidden);
    };
    driver.SetPanelResolver(&foundation::Game::PanelRoot);
    driver.SetScreenshotWriter([this](const std::string& path) { return engine.Screenshot(path); });
  }

  platform::Engine engine;
  services::DesktopServices studio{engine};
  foundation::GameFeatures features;
  std::unique_ptr<foundation::Game> game;
  platform::PlayDriver driver{engine};
};

// Says how a script ended where the page and its tests read it.
void PlayScript(WebGame& web, const std::string& file, const std::string& screenshotDir) {
  auto text = platform::ReadTextFile(file);
  if (!text) {
    std::printf("script failed: cannot read %s\n", file.c_str());
    return;
  }
  if (web.driver.Run(platform::ParseScript(*text), screenshotDir) == 0)
    std::printf("script passed\n");
  else
    std::printf("script failed: %s\n", web.driver.failure().c_str());
  std::fflush(stdout);
}

WebGame* theGame = nullptr;
bool firstFrameTold = false;

void Frame(void*) {
  if (theGame->engine.quitRequested()) {
    emscripten_cancel_main_loop();
    return;
  }
  theGame->engine.RunFrame();
  if (!firstFrameTold && theGame->engine.presentedFrames() > 0) {
    firstFrameTold = true;
    EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
  }
}

int CountActive(const platform::Node& node, std::string_view name) {
  if (!node.activeInHierarchy()) return 0;
  int count = node.name() == name ? 1 : 0;
  for (std::size_t i = 0; i < node.childCount(); ++i) count += CountActive(*node.child(i), name);
  return count;
}

}  // namespace

// What the page's tests and benchmarks ask of the running game.
extern "C" {
// Whether a script path ("Panel:relative/path" or "/absolute") names an active node.
EMSCRIPTEN_KEEPALIVE int dollhouse_node_active(const char* path) {
  platform::Node* node = theGame ? theGame->driver.Resolve(path) : nullptr;
  return node && node->activeInHierarchy() ? 1 : 0;
}
// Where a node's centre is, as "x,y" fractions of the screen from its top
// left corner (as the page lays out the canvas); empty when it is missing.
EMSCRIPTEN_KEEPALIVE const char* dollhouse_node_centre(const char* path) {
  static std::string text;
  text.clear();
  platform::Node* node = theGame ? theGame->driver.Resolve(path) : nullptr;
  const platform::Vec2 screen = theGame ? theGame->engine.scene().screenSize() : platform::Vec2{};
  if (!node || screen.x <= 0 || screen.y <= 0) return text.c_str();
  platform::Vec2 corners[4];
  node->rect().WorldCorners(corners);
  const platform::Vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
  text = std::to_string(centre.x / screen.x) + "," + std::to_string(1 - centre.y / screen.y);
  return text.c_str();
}
// How many active nodes bear a name.
EMSCRIPTEN_KEEPALIVE int dollhouse_active_nodes_named(const char* name) {
  return theGame ? CountActive(theGame->engine.scene().root(), name) : 0;
}
}

int main(int argc, char** argv) {
  const platform::LaunchParseResult parsed =
      platform::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  const platform::LaunchOptions& launch = parsed.options;
  const platform::Paths paths = platform::Paths::Resolve(launch.dataDir, launch.contentDir);
  if (auto missing = foundation::MissingContent(paths.streamingAssets)) {
    std::fprintf(stderr, "dollhouse: %s\n", missing->c_str());
    return 2;
  }
  // The page's lifetime is the game's: never freed.
  theGame = new WebGame(EngineOptionsFor(launch, paths));
  if (!launch.script.empty()) PlayScript(*theGame, launch.script, launch.screenshotDir);
  // The browser calls a frame at each display refresh; nothing sleeps.
  emscripten_set_main_loop_arg(&Frame, nullptr, 0, false);
  return 0;
}
