#include "platform/Engine.h"

namespace platform {

Engine::Engine(EngineOptions options)
    : options_(options), clock_(options.clock), scene_(options.screenSize) {
  scene_.SetEngine(this);
}

Engine::~Engine() { scene_.Clear(); }

void Engine::RunFrame() {
  clock_.BeginFrame();
  scene_.RunStarts();
  scene_.RunUpdates();
  scene_.FlushDestroys();
}

}  // namespace platform
