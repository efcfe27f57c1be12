#include "app/Launch.h"

#include <cstdio>

#include "foundation/backup/BackupActions.h"
#include "foundation/startup/ContentCheck.h"
#include "platform/files/Paths.h"

namespace app {

std::optional<platform::EngineOptions> EngineOptionsFor(const platform::LaunchOptions& launch) {
  const platform::Paths paths = platform::Paths::Resolve(launch.dataDir, launch.contentDir);
  if (auto missing = foundation::MissingContent(paths.streamingAssets)) {
    std::fprintf(stderr, "dollhouse: %s\n", missing->c_str());
    return std::nullopt;
  }
  platform::EngineOptions options;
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

int RunBackupCommand(platform::Engine& engine, const platform::LaunchOptions& launch) {
  return foundation::BackupActions::RunCommand(engine, launch.exportFile, launch.importFile);
}

}  // namespace app
