#pragma once
// The engine: owns the scene, the clock and the services, and runs frames.
// Everything runs on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/Music.h"
#include "platform/core/Clock.h"
#include "platform/files/Paths.h"
#include "platform/http/Http.h"
#include "platform/locale/Locale.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontCache.h"
#include "platform/store/Store.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/scene/Scene.h"

union SDL_Event;

namespace platform {

struct EngineOptions {
  bool headless = false;
  Vec2 screenSize{1080, 1920};
  Clock::Mode clock = Clock::Mode::Real;
  // Empty: the user's data folder and the content folder next to the binary.
  std::string dataDir, contentDir;
  // Empty: the system's preferred locale.
  std::string lang, region;
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Scene& scene() { return scene_; }
  const Scene& scene() const { return scene_; }
  Clock& clock() { return clock_; }
  const EngineOptions& options() const { return options_; }
  EventSystem& events() { return events_; }
  Input& input() { return input_; }
  const Paths& paths() const { return paths_; }
  Store& store() { return *store_; }
  Http& http() { return http_; }
  Music& music() { return *music_; }
  const Locale& locale() const { return locale_; }
  // Null when no window or renderer could be made (the game still runs).
  // Headless, the renderer is made by the first call (the first screenshot):
  // until then nothing is drawn, so nothing of GL is loaded.
  Renderer* renderer();
  // A screen went away (see Renderer::ScreenLeft); makes no renderer.
  void ScreenLeft() {
    if (renderer_) renderer_->ScreenLeft();
  }

  // Lays out and draws the scene offscreen and writes it as a PNG.
  bool Screenshot(const std::string& path);
  RoutineScheduler& routines() { return routines_; }
  tween::TweenManager& tweens() { return tweens_; }

  // One frame: events, starts, updates, timers, destroys; then, in a window,
  // the picture is drawn and presented when it differs from the one shown.
  void RunFrame();
  // Frames presented in the window so far.
  std::uint64_t presentedFrames() const { return renderer_ ? renderer_->presentedFrames() : 0; }
  // Seconds until a frame can show something new without any input: 0 when
  // the next frame is due at once (something moves, or the last frame
  // changed the picture and what reacts to it runs next), the time of the
  // next timed routine or delayed tween, infinity when only input can.
  double SecondsToNextFrame() const;
  // Sleeps until the next frame is due: no sooner than a display refresh
  // after the last frame began, and when nothing is due, until an event,
  // the next deadline or kLongestSleep.
  void WaitForNextFrame();
  // For a frame loop that waits elsewhere (a browser's): the seconds it
  // waited on purpose before the next frame, which the clock counts whole.
  void SetIdleSeconds(double seconds) { idleSeconds_ = seconds; }
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }
  // Builds the running game anew at the start of the next frame (after a
  // restored backup, so everything reads the new state as at start-up);
  // whoever builds the game sets how.
  void SetRestart(std::function<void()> restart) { restart_ = std::move(restart); }
  void RequestRestart() { restartRequested_ = true; }

  // The display refresh frames are paced to.
  static constexpr double kFramePeriod = 1.0 / 60.0;
  // The longest sleep: Update hooks that watch the clock themselves (timed
  // tasks, upload pumps) still run a few times a second.
  static constexpr double kLongestSleep = 0.25;

 private:
  void PollEvents();
  void HandleEvent(const SDL_Event& event);
  void MakeRenderer();

  EngineOptions options_;
  bool sdlStarted_ = false;
  Paths paths_;
  std::unique_ptr<Store> store_;
  Http http_;
  Locale locale_;
  // Made after SDL starts and freed before it stops: it holds SDL's audio.
  std::unique_ptr<Music> music_;
  std::unique_ptr<Renderer> renderer_;
  // Before the scene, whose texts measure themselves with it.
  std::unique_ptr<FontCache> fonts_;
  Clock clock_;
  // Declared before the scene so they outlive the scene's OnDestroy hooks.
  RoutineScheduler routines_{clock_};
  tween::TweenManager tweens_;
  Scene scene_;
  EventSystem events_{scene_};
  Input input_{events_};
  bool quitRequested_ = false;
  bool restartRequested_ = false;
  std::function<void()> restart_;
  bool rendererTried_ = false;
  // The window needs drawing whatever the picture (first frame, resize, expose).
  bool forceRedraw_ = true;
  bool lastFramePresented_ = false;
  std::uint64_t actionsSeen_ = 0;  // of input_, for resting decorations
  std::uint64_t frameStart_ = 0;  // performance counter
  double idleSeconds_ = 0;        // slept on purpose before this frame
};

}  // namespace platform
