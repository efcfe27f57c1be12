// Parses the command line, builds the engine and the game, and runs it
// until the window closes or the play script ends.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Features.h"
#include "foundation/app/Game.h"
#include "platform/Engine.h"
#include "platform/analytics/DesktopAnalyticsSdk.h"
#include "platform/driver/LaunchOptions.h"
#include "platform/driver/PlayDriver.h"
#include "platform/files/AtomicFile.h"
#include "room/Registration.h"
#include "services/AdsManager.h"
#include "services/SDKManager.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::LaunchParseResult parsed = platform::ParseLaunchOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), platform::kLaunchUsage);
    return 2;
  }
  const platform::LaunchOptions& launch = parsed.options;

  platform::EngineOptions options;
  options.headless = launch.headless;
  // Headless runs go as fast as they can on the manual clock.
  options.clock = launch.headless ? platform::Clock::Mode::Manual : platform::Clock::Mode::Real;
  if (launch.screen) options.screenSize = *launch.screen;
  options.dataDir = launch.dataDir;
  options.contentDir = launch.contentDir;
  options.lang = launch.lang;
  options.region = launch.region;
  platform::Engine engine(options);

  platform::analytics::DesktopAnalyticsSdk analytics(engine);
  foundation::GameFeatures features;
  features.registerFeatures = app::RegisterFeatures;
  features.startServices = [&analytics] { services::SDKManager::Instance().Init(analytics); };
  foundation::Game game(engine, std::move(features));
  services::AdsManager::CreateWithHouseNetwork(engine);
  room::SetPhotoCapture([&engine] {
    platform::Renderer* renderer = engine.renderer();
    return renderer ? renderer->Capture(engine.scene()) : platform::Pixels{};
  });

  platform::PlayDriver driver(engine);
  driver.SetPanelResolver(&foundation::Game::PanelRoot);
  driver.SetScreenshotWriter([&engine](const std::string& path) { return engine.Screenshot(path); });
  if (!launch.script.empty()) {
    auto text = platform::ReadTextFile(launch.script);
    if (!text) {
      std::fprintf(stderr, "cannot read script %s\n", launch.script.c_str());
      return 2;
    }
    return driver.Run(platform::ParseScript(*text), launch.screenshotDir);
  }
  if (launch.headless) {
    std::fprintf(stderr, "--headless needs a --script to play\n");
    return 2;
  }
  while (!engine.quitRequested()) {
    engine.RunFrame();
    engine.WaitForNextFrame();
  }
  return 0;
}
