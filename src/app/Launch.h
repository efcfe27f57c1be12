#pragma once
// From the command line to an engine: the engine's options for a launch,
// and the back-up commands that need the data folder and the store only.
#include <optional>

#include "platform/Engine.h"
#include "platform/driver/LaunchOptions.h"

namespace app {

// Without its content the game could only show a black screen: nullopt,
// with the reason on stderr.
std::optional<platform::EngineOptions> EngineOptionsFor(const platform::LaunchOptions& launch);

// --export / --import: runs on the engine alone, without the game.
bool IsBackupCommand(const platform::LaunchOptions& launch);
int RunBackupCommand(platform::Engine& engine, const platform::LaunchOptions& launch);

}  // namespace app
