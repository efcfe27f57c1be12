#include "platform/Engine.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Png.h"
#include "platform/ui/LayoutGroup.h"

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
  fonts_ = FontCache::Open(paths_.streamingAssets + "/fonts/game.ttf");
  scene_.SetFonts(fonts_.get());
  RendererOptions render;
  render.headless = options_.headless;
  render.title = "Dollhouse";
  // A desktop window starts at half the reference phone screen.
  render.windowSize = options_.headless ? options_.screenSize : options_.screenSize * 0.5f;
  renderer_ = Renderer::Create(render);
  if (renderer_ && !options_.headless) scene_.SetScreenSize(renderer_->outputSize());
}

Engine::~Engine() {
  scene_.Clear();
  renderer_.reset();
  music_.reset();
  if (sdlStarted_) SDL_Quit();
}

void Engine::RunFrame() {
  clock_.BeginFrame();
  // Listeners run inside event handling (a click that saves, say); an error
  // there is logged and the frame goes on.
  Scene::Guard("Input", [this] { PollEvents(); });
  if (renderer_ && !options_.headless) scene_.SetScreenSize(renderer_->outputSize());
  scene_.RunStarts();
  scene_.RunUpdates();
  routines_.RunFrame();
  tweens_.Update(clock_.deltaTime(), clock_.unscaledDeltaTime());
  Scene::Guard("Http", [this] { http_.Poll(); });
  routines_.RunEndOfFrame();
  scene_.FlushDestroys();
  ui::RunLayout(scene_);
  // Headless runs draw only for screenshots.
  if (renderer_ && !options_.headless) {
    renderer_->Draw(scene_);
    renderer_->Present();
  }
}

bool Engine::Screenshot(const std::string& path) {
  if (!renderer_) {
    Log::Error("Screenshot: no renderer");
    return false;
  }
  ui::RunLayout(scene_);
  Pixels pixels = renderer_->Capture(scene_);
  return !pixels.rgba.empty() && WritePng(path, pixels);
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
