#pragma once
// The statistics on a headless engine: the SDK timer under the scene root,
// a bridge that records what it is handed, the game's clock pinned, and
// Restart to begin another run on the same stored settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/time/DateTime.h"
#include "services/AdsFixture.h"
#include "services/Kesto/KestoController.h"
#include "services/TovSDK/SDKTimer.h"

namespace services::testing_support {

struct RecordingBridge : KestoPlatformBase {
  struct Record {
    std::vector<std::pair<std::string, std::string>>* events;
    std::vector<std::string>* infos;
  };
  explicit RecordingBridge(Record into) : into(into) {}
  void OnNewEvent(const std::string& eventId, const std::string& json) override {
    into.events->emplace_back(eventId, json);
  }
  void FlushCurrentUserInfo(const std::string& json) override { into.infos->push_back(json); }
  Record into;
};

class StatsFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    TovSDK::SDKTimer::Init(engine.scene().root());
  }
  void TearDown() override {
    KestoController::Reset();
    TovSDK::SDKTimer::ClearTimers();
    foundation::SetNowForTesting(std::nullopt);
    EngineFixture::TearDown();
  }

  static foundation::TimePoint At(int year, int month, int day, int hour, int minute = 0) {
    return foundation::FromLocal({year, month, day, hour, minute, 0});
  }
  // A new run at `now`: what the last run sent is forgotten.
  void Start(foundation::TimePoint now) {
    KestoController::Reset();
    TovSDK::SDKTimer::ClearTimers();
    events.clear();
    infos.clear();
    foundation::SetNowForTesting(now);
    KestoController::Init(std::make_unique<RecordingBridge>(RecordingBridge::Record{&events, &infos}));
  }
  std::vector<std::string> Named(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& [id, json] : events)
      if (id == name) found.push_back(json);
    return found;
  }

  std::vector<std::pair<std::string, std::string>> events;
  std::vector<std::string> infos;
};

}  // namespace services::testing_support
