/*
 * Turns launch options into engine options, and handles a held data folder and the backup commands
 * once an engine exists. EngineOptionsFor runs before there is an engine, so its message is fixed
 * English; ReportFolderInUse can look its text up through the engine.
 */
#include "app/Launch.h"

#include <cstdio>

#include "foundation/backup/BackupActions.h"
#include "foundation/startup/ContentCheck.h"
#include "foundation/startup/StartupText.h"
#include "platform/Engine.h"
#include "platform/files/Paths.h"
#include "platform/system/MessageWindow.h"

namespace app {

namespace {
constexpr int kFolderInUseText = 11140;
}  // namespace

std::optional<platform::EngineOptions> EngineOptionsFor(const platform::LaunchOptions& launch) {
  const platform::Paths paths = platform::Paths::Resolve(launch.dataDir, launch.contentDir);
  if (auto missing = foundation::MissingContent(paths.streamingAssets)) {
    std::fprintf(stderr, "dollhouse: %s\n", missing->c_str());
    // A double-clicked game has no terminal to show the line in.
    if (!launch.headless) platform::ShowMessageWindow("Dollhouse", "The game cannot start: " + *missing);
    return std::nullopt;
  }
  platform::EngineOptions options;
  // A backup command gets no window even when headless was not asked for. The clock below looks at
  // launch.headless alone, so such a command still runs on the real clock.
  options.headless = launch.headless || IsBackupCommand(launch);
  // Headless runs go as fast as they can on the manual clock.
  options.clock = launch.headless ? platform::Clock::Mode::Manual : platform::Clock::Mode::Real;
  if (launch.screen) options.screenSize = *launch.screen;
  options.dataDir = paths.persistentData;
  options.contentDir = paths.streamingAssets;
  options.lang = launch.lang;
  options.region = launch.region;
  return options;
}

bool IsBackupCommand(const platform::LaunchOptions& launch) {
  return !launch.exportFile.empty() || !launch.importFile.empty();
}

int ReportFolderInUse(platform::Engine& engine) {
  std::fprintf(stderr, "dollhouse: the data folder %s is in use by another game\n", engine.paths().persistentData.c_str());
  // This asks the engine's options rather than the launch's, so a backup command, made headless by
  // EngineOptionsFor, reports on stderr only.
  if (!engine.options().headless) platform::ShowMessageWindow("Dollhouse", foundation::StartupText(engine, kFolderInUseText));
  return 3;
}

int RunBackupCommand(platform::Engine& engine, const platform::LaunchOptions& launch) {
  return foundation::BackupActions::RunCommand(engine, launch.exportFile, launch.importFile);
}

}  // namespace app
