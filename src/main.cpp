// Parses the command line, builds the engine and the game, and runs it
// until the window closes or the play script ends.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/Features.h"
#include "foundation/app/DebugTools.h"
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
#include "platform/core/Log.h"
#include "platform/driver/PlayDriver.h"
#include "platform/files/AtomicFile.h"
#include "platform/system/Links.h"
#include "platform/files/Paths.h"
#include "room/Registration.h"
#include "services/AdsManager.h"
#include "services/DesktopServices.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::LaunchParseResult parsed = platform::ParseLaunchOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), platform::kLaunchUsage);
    return 2;
  }
  const platform::LaunchOptions& launch = parsed.options;
  // Without its content the game could only show a black screen.
  const platform::Paths paths = platform::Paths::Resolve(launch.dataDir, launch.contentDir);
  if (auto missing = foundation::MissingContent(paths.streamingAssets)) {
    std::fprintf(stderr, "dollhouse: %s\n", missing->c_str());
    return 2;
  }

  foundation::ShowDebugTools(launch.debug);

  const bool backupCommand = !launch.exportFile.empty() || !launch.importFile.empty();
  platform::EngineOptions options;
  options.headless = launch.headless || backupCommand;
  // Headless runs go as fast as they can on the manual clock.
  options.clock = launch.headless ? platform::Clock::Mode::Manual : platform::Clock::Mode::Real;
  if (launch.screen) options.screenSize = *launch.screen;
  options.dataDir = paths.persistentData;
  options.contentDir = paths.streamingAssets;
  options.lang = launch.lang;
  options.region = launch.region;
  platform::Engine engine(options);
  // A backup from the command line needs the data folder and the store only.
  if (backupCommand) return foundation::BackupActions::RunCommand(engine, launch.exportFile, launch.importFile);

  // Every link out waits for a grown-up; a headless run only logs it.
  outreach::ParentalGate::InstallAsUrlOpener();
  if (launch.headless) {
    // Scripted runs ask the same questions every time, so a play script can
    // answer them (seven times four, then five times nine, ...).
    outreach::ParentalGate::Instance().SetRandomSource(
        [engine = std::mt19937(20261224)](int low, int high) mutable { return low + int(engine() % unsigned(high - low)); });
  }
  if (launch.headless)
    outreach::ParentalGate::Instance().SetLinkOpener([](const std::string& url) {
      if (!platform::IsOpenableUrl(url)) {
        platform::Log::Warn("Refused to open the link " + url);
        return false;
      }
      platform::Log::Info("Headless: would open the link " + url);
      return true;
    });

  services::DesktopServices studio(engine);
  foundation::GameFeatures features;
  features.registerFeatures = app::RegisterFeatures;
  features.startServices = [&studio] { studio.Start(); };
  foundation::Game game(engine, std::move(features));
  services::AdsManager::CreateWithHouseNetwork(engine);
  outreach::OutreachSettings outreachSettings =
      outreach::OutreachSettings::Load(engine.paths().persistentData + "/services.json");
  foundation::Tools::Instance().SetPackageId(outreachSettings.packageId);
  outreach::ContactPanel::gameName = outreach::GameName(outreachSettings.gameName);
  outreach::H5GamePanel::site = {outreachSettings.webGamesHost, outreachSettings.makeUpSlug, outreachSettings.avatarSlug};
  outreach::MatrixManager::Create(engine.scene().root(), engine, outreachSettings);
  studio.CreateSceneObjects();
  // The parents' corner backs up as the room's export button does.
  foundation::ParentsCorner::AskGrownUp = [](std::function<void()> passed) {
    outreach::ParentalGate::Instance().RequestAction(std::move(passed));
  };
  foundation::ParentsCorner::BackUp = [&engine] { foundation::BackupActions::ExportWithToast(engine); };
  foundation::ParentsCorner::Restore = [&engine] { foundation::BackupActions::OfferNewestImport(engine); };
  room::SetPhotoCapture([&engine] {
    platform::Renderer* renderer = engine.renderer();
    return renderer ? renderer->Capture(engine.scene()) : platform::Pixels{};
  });
  room::SetPhotoBannerSwitch([](bool hidden) {
    if (services::AdsManager::_instance) services::AdsManager::_instance->SetBannerHidden(hidden);
  });
  outreach::H5GamePanel::SetBannerHidden = [](bool hidden) {
    if (services::AdsManager::_instance) services::AdsManager::_instance->SetBannerHidden(hidden);
  };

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
