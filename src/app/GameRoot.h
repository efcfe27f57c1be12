#pragma once
// The one place the game is put together: it builds the studio services,
// binds every port (adverts, analytics, links and the grown-up gate, photos,
// back-ups, speech, the play clock), registers every feature, hands outreach its settings and puts
// the game on the engine. The desktop main, the web build and the benchmarks
// all make one:
//   app::GameRoot root(engine, launch);
//   while (!engine.quitRequested()) { root.Frame(); engine.WaitForNextFrame(); }
// or root.RunScript(file, shots) for a play script. Going away, it takes the
// game down first and unbinds the ports last.
#include <memory>
#include <string>

#include "app/DesktopBackups.h"
#include "app/DesktopPhotos.h"
#include "foundation/ports/PlayClock.h"
#include "foundation/ports/Speech.h"
#include "outreach/GatePorts.h"
#include "platform/driver/LaunchOptions.h"
#include "platform/driver/PlayDriver.h"
#include "services/AdvertsOnAdsManager.h"
#include "services/AnalyticsOnController.h"
#include "services/DesktopServices.h"

namespace foundation {
class Game;
}

namespace app {

class GameRoot {
 public:
  GameRoot(platform::Engine& engine, const platform::LaunchOptions& launch);
  ~GameRoot();
  GameRoot(const GameRoot&) = delete;
  GameRoot& operator=(const GameRoot&) = delete;

  // One frame of the game.
  void Frame();
  // Plays a script file to its end; the exit code of the run (2 when the
  // file cannot be read).
  int RunScript(const std::string& file, const std::string& screenshotDir);
  // Taps and waits as a script would (the benchmarks drive the game so).
  platform::PlayDriver& driver() { return driver_; }

 private:
  // The game and what lives in its scene; again after a restored backup, so
  // everything reads the new state as at start-up.
  void StartGame();

  platform::Engine& engine_;
  services::DesktopServices studio_;
  services::AdvertsOnAdsManager adverts_;
  services::AnalyticsOnController analytics_;
  outreach::GatePorts gate_;
  DesktopPhotos photos_;
  DesktopBackups backups_;
  // espeak-ng in a window; headless, a recording engine that logs what it
  // would read, so scripts can tap the speakers.
  std::unique_ptr<platform::SpeechEngine> speechEngine_;
  foundation::ports::SpeechOnEngine speech_{*speechEngine_};
  foundation::ports::SystemPlayClock playClock_;
  foundation::ports::Adverts::Binding advertsBound_{adverts_};
  foundation::ports::Analytics::Binding analyticsBound_{analytics_};
  foundation::ports::Links::Binding linksBound_{gate_};
  foundation::ports::GrownUpGate::Binding gateBound_{gate_};
  foundation::ports::Photos::Binding photosBound_{photos_};
  foundation::ports::Backups::Binding backupsBound_{backups_};
  foundation::ports::Speech::Binding speechBound_{speech_};
  foundation::ports::PlayClock::Binding playClockBound_{playClock_};
  std::unique_ptr<foundation::Game> game_;
  platform::PlayDriver driver_;
};

}  // namespace app
