#pragma once
// The game booted headless on the manual clock over a small content folder
// that uses the game's own scene, toast, loading and touch-effect layouts,
// with a fresh data folder, a pinned "now" and warnings and errors captured. Tests add
// panels, content and stored values before Boot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/app/ContentFolder.h"
#include "foundation/app/Game.h"
#include "foundation/playtime/HubClock.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/startup/GameLanuch.h"
#include "foundation/time/DateTime.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/ScratchFolder.h"
#include "platform/scene/Node.h"
#include "platform/store/Store.h"

namespace foundation::testing_support {

class GameWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink_ = platform::Log::SetSink([this](platform::LogLevel level, std::string_view m) {
      (level == platform::LogLevel::Info ? infoLogs : logs).emplace_back(m);
    });
    PinNow({2024, 4, 25, 10, 30, 0});
    // The screens the dice, outreach and room features name when they register.
    GameLanuch::titleScreen = "DiceStartPanel";
    GameLanuch::rateRewardScreen = "RateAwardPanel";
    HubClock::hubScreen = "RoomPanel";
    content.Tables({
        {"default_language",
         {R"({"ID":7,"stringID":"Chinese","jsonName":"language_cn"})",
          R"({"ID":11,"stringID":"English","jsonName":"language_en"})",
          R"({"ID":41,"stringID":"ChineseSimplified","jsonName":"language_cn"})"}},
        {"language_en", {R"({"ID":10001,"text":"Hello"})", R"({"ID":10002,"text":"Full"})"}},
        {"language_cn", {R"({"ID":10001,"text":"你好"})", R"({"ID":10002,"text":"满了"})"}},
        {"global", {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})",
                    R"({"ID":2,"stringID":"BGbigId","param1":"12002"})"}},
    });
    for (const char* layout : {"MainScene", "Toast", "LoadingPanel", "clickPtc"}) content.GameLayout(layout);
    for (const char* picture : {"StartLoadingCn", "StartLoadingEn", "12001", "12002"}) content.Picture(picture);
    content.Sheet("common", {"mask", "clickRing1", "clickRing2", "clickStar", "clickHeart", "star", "heart", "shine"});
    content.Sheet("panels", {"toastBg", "barTrack", "barFill"});
    content.Music("audio/bgm.ogg");
  }

  void TearDown() override {
    if (HasFailure())
      for (const std::string& line : logs) std::printf("log: %s\n", line.c_str());
    Shutdown();
    SetNowForTesting(std::nullopt);
    platform::Log::SetSink(previousSink_);
  }

  // Builds the engine and the game; the first frame then starts the
  // start-up sequence.
  void Boot(const std::string& lang = "en", platform::Vec2 screen = {1080, 1920}) {
    Shutdown();
    offline_.reset();
    platform::EngineOptions options;
    options.headless = true;
    options.screenSize = screen;
    options.clock = platform::Clock::Mode::Manual;
    options.dataDir = data.path();
    options.contentDir = content.path();
    options.lang = lang;
    options.region = region;
    engine = std::make_unique<platform::Engine>(options);
    game = std::make_unique<Game>(*engine, features);
  }
  // Boots and runs the five start-up frames.
  void BootAndStart(const std::string& lang = "en") {
    Boot(lang);
    Frames(5);
  }
  // Ends the run; the stored settings stay for the next Boot.
  void Shutdown() {
    game.reset();
    engine.reset();
    DiceGameData::Reset();
  }

  // The stored settings: the game's while it runs, else the file it will open.
  platform::Store& store() {
    if (engine) {
      offline_.reset();
      return engine->store();
    }
    if (!offline_) offline_ = std::make_unique<platform::Store>(data / "prefs.db");
    return *offline_;
  }

  void Frames(int count) {
    offline_.reset();
    for (int i = 0; i < count; ++i) engine->RunFrame();
  }
  // Whole frames of the manual clock covering `seconds`.
  void Advance(double seconds) { Frames(int(std::ceil(seconds / engine->clock().manualStep() - 1e-6))); }

  static void PinNow(const DateTime& local) { SetNowForTesting(FromLocal(local)); }
  platform::Node* Find(std::string_view path) const { return engine->scene().Find(path); }
  // Whether any line, warnings and information alike, contains the text.
  bool Logged(std::string_view part) const {
    for (const auto* lines : {&logs, &infoLogs})
      for (const std::string& line : *lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
  }

  ScratchFolder data;
  ContentFolder content;
  // The device region of the next Boot (two letters; empty: the system's).
  std::string region;
  // The features the game is built with (their layout components, panels).
  GameFeatures features;
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<Game> game;
  std::vector<std::string> logs;      // warnings and errors
  std::vector<std::string> infoLogs;  // information lines

 private:
  std::unique_ptr<platform::Store> offline_;
  platform::Log::Sink previousSink_;
};

}  // namespace foundation::testing_support
