#include "platform/Engine.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace platform {

Engine::Engine(EngineOptions options)
    : options_(options), clock_(options.clock), scene_(options.screenSize) {
  scene_.SetEngine(this);
  // Without a named driver SDL tries Wayland and X first and fails on a
  // machine with no display.
  if (options_.headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    Log::Error(std::string("SDL could not start: ") + SDL_GetError());
  else
    sdlStarted_ = true;
  paths_ = Paths::Resolve(options_.dataDir, options_.contentDir);
  store_ = std::make_unique<Store>(paths_.persistentData + "/prefs.db");
  locale_ = ResolveLocale(SystemPreferredLocales(), options_.lang, options_.region);
  music_ = std::make_unique<Music>();
}

Engine::~Engine() {
  scene_.Clear();
  music_.reset();
  if (sdlStarted_) SDL_Quit();
}

void Engine::RunFrame() {
  clock_.BeginFrame();
  // Listeners run inside event handling (a click that saves, say); an error
  // there is logged and the frame goes on.
  Scene::Guard("Input", [this] { PollEvents(); });
  scene_.RunStarts();
  scene_.RunUpdates();
  routines_.RunFrame();
  tweens_.Update(clock_.deltaTime(), clock_.unscaledDeltaTime());
  Scene::Guard("Http", [this] { http_.Poll(); });
  routines_.RunEndOfFrame();
  scene_.FlushDestroys();
}

void Engine::PollEvents() {
  if (!sdlStarted_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Engine::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      scene_.BroadcastFocus(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      scene_.BroadcastFocus(true);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) scene_.BroadcastFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) scene_.BroadcastFocus(true);
      input_.HandleEvent(event);
      break;
    default:
      input_.HandleEvent(event);
      break;
  }
}

}  // namespace platform
