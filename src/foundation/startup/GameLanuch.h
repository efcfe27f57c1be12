#pragma once
// The start-up behaviour on the scene's root. It brings the game up over five
// consecutive frames (loader, tables, panel layers and language; platform
// services; start-up bundles and the title screen; the loading picture makes
// way for the touch effect; the daily resets), then stays for the whole run:
// losing focus records the time, regaining it regenerates the dice power for
// the time away. While it lives it is the routine host of objects that are
// not behaviours.
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/RoutineHost.h"
#include "platform/core/Math.h"
#include "platform/locale/Locale.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Component.h"

namespace platform {
class Bundle;
class ComponentRegistry;
class Engine;
}  // namespace platform

namespace foundation {

class GameLanuch : public platform::Behaviour, public RoutineHost {
 public:
  // The registry parses the game's templates and must outlive them.
  GameLanuch(std::string streamingAssets, const platform::ComponentRegistry& registry,
             platform::SystemLanguage language);
  ~GameLanuch() override;

  static inline GameLanuch* _instance = nullptr;

  // The screen is tablet-shaped; canvases then match the reference height.
  bool IsPad = false;
  // Set by the rating prompt when it sends the player to the store page.
  bool isToStore = false;
  // Real seconds since start-up when focus was last lost.
  float beforeTime = 0;
  // Length of the last absence on the store page, seconds.
  float exitTime = 0;

  // The first screen, opened once the start-up bundles are in, and the
  // reward a return from the store page opens; named by the features that
  // own them when they register.
  static inline std::string titleScreen;
  static inline std::string rateRewardScreen;

  // Names of the two bundles loaded at start-up (lower-cased for the file).
  static constexpr const char* kStartBundles[] = {"FZY4JW", "HYE0GJM"};
  // One power point per this many seconds away, up to kPowerCap.
  static constexpr int kPowerSeconds = 600;
  static constexpr int kPowerCap = 10;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnFocus(bool hasFocus) override;

  // What frame 2 of start-up runs to start the platform services; the
  // services live above the foundation, so the app hands this in.
  void SetPlatformServices(std::function<void()> start) { platformServices_ = std::move(start); }

  // Runs a routine on this object; it stops when the object goes.
  platform::RoutineHandle StartRoutine(platform::Routine routine) override;
  platform::Engine& engine() const;

  // Width / height >= 0.75.
  static bool IsTabletShape(platform::Vec2 screen);
  // Adds the part of the time away that made no whole point to the power
  // countdown, then the whole points to the power (capped). A LastTime or
  // PowerTime that cannot be read is reported and taken as its default.
  static void RegeneratePower();
  // The task and word-collection resets of a new day; a damaged day text
  // skips only its own reset.
  static void ApplyDailyResets();

 private:
  platform::Routine StartSequence();
  // The platform services (adverts, attribution, analytics, statistics)
  // start here, through what the app installed with SetPlatformServices.
  void StartPlatformServices();
  void LoadStartBundles();
  void ShowTouchEffect();

  std::string streamingAssets_;
  const platform::ComponentRegistry& registry_;
  std::function<void()> platformServices_;
  platform::SystemLanguage language_;
  // Loaded at start-up and kept for the run.
  std::vector<std::unique_ptr<platform::Bundle>> startBundles_;
};

}  // namespace foundation
