// Parses the command line, makes the engine and the game's root, and runs
// the game until the window closes or the play script ends.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "app/Launch.h"
#include "platform/Engine.h"
#include "platform/driver/LaunchOptions.h"
#include "platform/files/FolderLock.h"

int main(int argc, char** argv) {
  const platform::LaunchParseResult parsed = platform::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), platform::kLaunchUsage);
    return 2;
  }
  const platform::LaunchOptions& launch = parsed.options;
  std::optional<platform::EngineOptions> options = app::EngineOptionsFor(launch);
  if (!options) return 2;
  platform::Engine engine(*options);
  // A second game on the same folder would overwrite the first one's saves.
  const std::unique_ptr<platform::FolderLock> folderLock = platform::FolderLock::Acquire(engine.paths().persistentData);
  if (!folderLock) return app::ReportFolderInUse(engine);
  if (app::IsBackupCommand(launch)) return app::RunBackupCommand(engine, launch);

  app::GameRoot root(engine, launch);
  if (!launch.script.empty()) return root.RunScript(launch.script, launch.screenshotDir);
  if (launch.headless) {
    std::fprintf(stderr, "--headless needs a --script to play\n");
    return 2;
  }
  while (!engine.quitRequested()) {
    root.Frame();
    engine.WaitForNextFrame();
  }
  return 0;
}
