#pragma once
// An engine on the manual clock with an offscreen window half the screen
// size, its content (a font) and data in a scratch folder.
#include <filesystem>
#include <memory>

#include "platform/Engine.h"
#include "platform/render/TestPages.h"

namespace testpages {

inline std::unique_ptr<platform::Engine> WindowEngine(const std::filesystem::path& folder, platform::Vec2 screenSize) {
  std::filesystem::create_directories(folder / "content/fonts");
  std::filesystem::create_symlink(FontPath(), folder / "content/fonts/game.ttf");
  platform::EngineOptions options;
  options.screenSize = screenSize;
  options.clock = platform::Clock::Mode::Manual;
  options.dataDir = folder / "data";
  options.contentDir = folder / "content";
  auto engine = std::make_unique<platform::Engine>(options);
  // The audio device opens on its own thread and frames stay due until it has;
  // on a loaded machine that outlasts a test's first frames.
  engine->music().FinishOpening();
  return engine;
}

}  // namespace testpages
