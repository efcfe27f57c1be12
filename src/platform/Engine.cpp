#include "platform/Engine.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Png.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

namespace {
// Not the timer: its thread takes milliseconds to start and only a play
// script's wait uses it, which starts it then.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(options), clock_(options.clock), scene_(options.screenSize) {
  scene_.SetEngine(this);
  // Without a named driver SDL tries Wayland and X first and fails on a
  // machine with no display.
  if (options_.headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (SDL_Init(kSubsystems) != 0)
    Log::Error(std::string("SDL could not start: ") + SDL_GetError());
  else
    sdlStarted_ = true;
  paths_ = Paths::Resolve(options_.dataDir, options_.contentDir);
  store_ = std::make_unique<Store>(paths_.persistentData + "/prefs.db");
  locale_ = ResolveLocale(SystemPreferredLocales(), options_.lang, options_.region);
  const std::string font = paths_.streamingAssets + "/fonts/game.ttf";
  fonts_ = FontCache::Open(font, FontCache::FallbacksBeside(font));
  scene_.SetFonts(fonts_.get());
  if (!options_.headless) {
    MakeRenderer();
    if (renderer_) scene_.SetScreenSize(renderer_->outputSize());
  }
  // Last: the device opens in the background while the game starts.
  music_ = std::make_unique<Music>();
}

void Engine::MakeRenderer() {
  // Set before the attempt, so a failed creation isn't tried again at each call of renderer().
  rendererTried_ = true;
  RendererOptions render;
  render.headless = options_.headless;
  render.title = "Dollhouse";
  // A desktop window starts at half the reference phone screen.
  render.windowSize = options_.headless ? options_.screenSize : options_.screenSize * 0.5f;
  render.designSize = options_.screenSize;
  renderer_ = Renderer::Create(render);
}

Renderer* Engine::renderer() {
  // The constructor makes no renderer for a headless run, so there it is created here on first
  // use, such as the first screenshot.
  if (!rendererTried_ && sdlStarted_) MakeRenderer();
  return renderer_.get();
}

Engine::~Engine() {
  scene_.Clear();
  renderer_.reset();
  music_.reset();
  // Not SDL_Quit: that would close the audio device here and wait for it,
  // which the music leaves to a thread of its own.
  if (sdlStarted_) SDL_QuitSubSystem(kSubsystems);
}

void Engine::RunFrame() {
  if (restartRequested_) {
    restartRequested_ = false;
    if (restart_)
      restart_();
    else
      Log::Warn("A restart was asked for, but nothing builds the game");
  }
  if (sdlStarted_) frameStart_ = SDL_GetPerformanceCounter();
  clock_.BeginFrame(idleSeconds_);
  idleSeconds_ = 0;
  scene_.ClearFrameRequest();
  // Listeners run inside event handling (a click that saves, say); an error
  // there is logged and the frame goes on.
  Scene::Guard("Input", [this] { PollEvents(); });
  if (input_.actions() != actionsSeen_) {
    actionsSeen_ = input_.actions();
    tweens_.NoteInput();
  }
  if (renderer_ && !options_.headless) scene_.SetScreenSize(renderer_->outputSize());
  music_->Poll();
  scene_.RunStarts();
  scene_.RunUpdates();
  routines_.RunFrame();
  tweens_.Update(clock_.deltaTime(), clock_.unscaledDeltaTime());
  Scene::Guard("Http", [this] { http_.Poll(); });
  routines_.RunEndOfFrame();
  scene_.FlushDestroys();
  ui::RunLayout(scene_);
  // Headless runs draw only for screenshots.
  lastFramePresented_ = false;
  if (renderer_ && !options_.headless) {
    lastFramePresented_ = renderer_->PresentIfChanged(scene_, forceRedraw_);
    forceRedraw_ = false;
  }
}

double Engine::SecondsToNextFrame() const {
  // Web requests and the opening music are polled in RunFrame, so frames must keep coming while
  // either is under way.
  if (quitRequested_ || forceRedraw_ || lastFramePresented_ || scene_.frameRequested() || scene_.StartsDue() ||
      http_.pendingCount() > 0 || music_->opening())
    return 0;
  // Otherwise the earlier of the two decides: a routine due in 0.5 s and a tween due in 0.2 s give
  // 0.2.
  return std::min(routines_.SecondsToNextResume(), tweens_.SecondsToNextStep(clock_.timeScale()));
}

void Engine::WaitForNextFrame() {
  if (!sdlStarted_) return;
  const double frequency = double(SDL_GetPerformanceFrequency());
  const Uint64 begin = SDL_GetPerformanceCounter();
  auto since = [frequency](Uint64 from) { return double(SDL_GetPerformanceCounter() - from) / frequency; };
  const double due = std::min(SecondsToNextFrame(), kLongestSleep);
  // Vsync alone runs at the display's rate, which may be 120 Hz or more.
  const double pace = kFramePeriod - double(begin - frameStart_) / frequency;
  // Measured from the start of the frame: with a period of 16 ms and 5 ms already used, this waits
  // 11 ms. Events don't cut this part short, only the wait below.
  if (pace > 0) SDL_Delay(static_cast<Uint32>(std::ceil(pace * 1000)));
  const double left = due - since(begin);
  // With a null event SDL leaves what arrived in the queue, where the next PollEvents finds it.
  if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000)));
  idleSeconds_ = since(begin);
}

bool Engine::Screenshot(const std::string& path) {
  if (!renderer()) {
    Log::Error("Screenshot: no renderer");
    return false;
  }
  // The scene may have changed since the last frame, so it is laid out again before the capture.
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
      // The window's content may be lost or the wrong size although the scene is unchanged, and
      // PresentIfChanged needs the flag to draw anyway.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED)
        forceRedraw_ = true;
      // Window events are passed on to the input as well, after the engine has taken what it
      // needs.
      input_.HandleEvent(event);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // After a reset the renderer's earlier output can't be relied on, so the next frame is drawn
      // even if nothing in the scene moved.
      forceRedraw_ = true;
      break;
    default:
      input_.HandleEvent(event);
      break;
  }
}

}  // namespace platform
