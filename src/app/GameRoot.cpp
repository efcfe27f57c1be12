/*
 * Builds the services around an engine, puts a game on top of them, and drives it frame by frame
 * or through a play script. StartGame runs from the constructor and again from the restart hook
 * left on the engine, so all it does must be repeatable on one engine. Headless launches swap in a
 * recording speech engine and a predictable gate before the first game is built.
 */
#include "app/GameRoot.h"

#include <cstdio>
#include <random>

#include "app/Features.h"
#include "foundation/app/DebugTools.h"
#include "foundation/app/Game.h"
#include "outreach/ApplySettings.h"
#include "outreach/MatrixManager.h"
#include "outreach/OutreachSettings.h"
#include "outreach/ParentalGate.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/speech/EspeakSpeech.h"
#include "platform/speech/RecordingSpeech.h"
#include "platform/system/Links.h"
#include "services/AdsManager.h"

namespace app {

namespace {

// Scripted runs ask the same questions every time, so a play script can
// answer them (seven times four, then five times nine, ...), and only log
// the links a grown-up let through.
void MakeGateScriptable(outreach::ParentalGate& gate) {
  // The upper bound is exclusive: low 2 and high 10 give remainders 0 to 7, so results 2 to 9.
  // Callers must pass high above low, since the difference is the divisor. The lambda is mutable
  // so the generator moves on between draws.
  gate.SetRandomSource(
      [engine = std::mt19937(20261224)](int low, int high) mutable { return low + int(engine() % unsigned(high - low)); });
  gate.SetLinkOpener([](const std::string& url) {
    if (!platform::IsOpenableUrl(url)) {
      platform::Log::Warn("Refused to open the link " + url);
      return false;
    }
    platform::Log::Info("Headless: would open the link " + url);
    return true;
  });
}

std::unique_ptr<platform::SpeechEngine> MakeSpeech(platform::Engine& engine, bool headless) {
  if (headless) return std::make_unique<platform::RecordingSpeech>(true, true);
  return std::make_unique<platform::EspeakSpeech>(engine.music());
}

}  // namespace

GameRoot::GameRoot(platform::Engine& engine, const platform::LaunchOptions& launch)
    : engine_(engine),
      studio_(engine),
      photos_(engine),
      backups_(engine),
      speechEngine_(MakeSpeech(engine, launch.headless)),
      driver_(engine) {
  foundation::ShowDebugTools(launch.debug);
  if (launch.headless) MakeGateScriptable(outreach::ParentalGate::Instance());

  StartGame();
  // A restored backup: the old game goes first, then a new one reads it all.
  engine.SetRestart([this] {
    // StartGame's assignment would construct the new game while the old one still lived, so the
    // old one is destroyed here first.
    game_.reset();
    StartGame();
  });

  driver_.SetPanelResolver(&foundation::Game::PanelRoot);
  driver_.SetScreenshotWriter([&engine](const std::string& path) { return engine.Screenshot(path); });
}

// The hook captures this object, while the engine is only borrowed and lives on, so the hook is
// removed before the members are destroyed.
GameRoot::~GameRoot() { engine_.SetRestart(nullptr); }

void GameRoot::StartGame() {
  foundation::GameFeatures features;
  features.registerFeatures = RegisterFeatures;
  // Capturing this is sound because studio_ is declared before game_ and is therefore destroyed
  // after it.
  features.startServices = [this] { studio_.Start(); };
  game_ = std::make_unique<foundation::Game>(engine_, std::move(features));

  services::AdsManager::CreateWithHouseNetwork(engine_);
  const outreach::OutreachSettings outreachSettings =
      outreach::OutreachSettings::Load(engine_.paths().persistentData + "/services.json");
  outreach::ApplySettings(outreachSettings);
  outreach::MatrixManager::Create(engine_.scene().root(), engine_, outreachSettings);
  studio_.CreateSceneObjects();
}

void GameRoot::Frame() { engine_.RunFrame(); }

int GameRoot::RunScript(const std::string& file, const std::string& screenshotDir) {
  auto text = platform::ReadTextFile(file);
  if (!text) {
    std::fprintf(stderr, "cannot read script %s\n", file.c_str());
    return 2;
  }
  return driver_.Run(platform::ParseScript(*text), screenshotDir);
}

}  // namespace app
