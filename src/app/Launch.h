#pragma once
// From the command line to an engine: the engine's options for a launch,
// and the back-up commands that need the data folder and the store only.
#include <optional>

#include "platform/Engine.h"
#include "platform/driver/LaunchOptions.h"

namespace app {

// Without its content the game could only show a black screen: nullopt,
// with the reason on stderr (and in a message box when there is a window).
std::optional<platform::EngineOptions> EngineOptionsFor(const platform::LaunchOptions& launch);

// Another game holds the data folder: says so on stderr and, with a window,
// in a message box in the player's language; the exit code (3).
int ReportFolderInUse(platform::Engine& engine);

// --export / --import: runs on the engine alone, without the game.
bool IsBackupCommand(const platform::LaunchOptions& launch);
int RunBackupCommand(platform::Engine& engine, const platform::LaunchOptions& launch);

}  // namespace app
