#pragma once
// The game binary's command line.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct LaunchOptions {
  bool headless = false;
  // Shows the developer tools (the title's debug panel button).
  bool debug = false;
  std::string dataDir, contentDir, lang, region, script, screenshotDir;
  // Write a backup zip of the data folder, or replace it from one, and quit.
  std::string exportFile, importFile;
  std::optional<Vec2> screen;
};

struct LaunchParseResult {
  LaunchOptions options;
  std::string error;  // set when a flag is unknown or lacks its value
};

LaunchParseResult ParseLaunchOptions(const std::vector<std::string>& args);
extern const char* const kLaunchUsage;

}  // namespace platform
