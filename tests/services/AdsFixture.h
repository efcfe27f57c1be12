/*
 * Lets a test drive the advert code by hand: it decides when a frame passes and when an advert
 * loads, opens or closes. EngineFixture supplies the engine, the store and the log lines, and
 * AdsFixture puts the manager on top and keeps a pointer to its network. A test usually calls
 * StartWithAdvertsLoaded, acts through the manager or WatchAndClose, then looks at the journal,
 * the logs or the store.
 */
#pragma once
// A headless engine on the manual clock, a fresh store bound to PrefsData,
// captured log lines, and an AdsManager on the scripted ad network.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/store/PrefsData.h"
#include "platform/Engine.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/ads/ScriptedBannerView.h"
#include "platform/ads/ScriptedFullScreenAd.h"
#include "platform/core/Log.h"
#include "platform/files/ScratchFolder.h"
#include "platform/store/Store.h"
#include "services/AdsManager.h"

namespace services::testing_support {

using platform::ads::FullScreenAd;

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // PrefsData is shared by all tests in the process, so it is reset before it is bound to this
    // engine's store.
    foundation::PrefsData::Reset();
    foundation::PrefsData::Instance().Bind(engine.store());
    // The engine was built before this ran, so lines it logged while starting are not in logs.
    previousSink_ = platform::Log::SetSink(
        [this](platform::LogLevel level, std::string_view message) { logs.emplace_back(level, std::string(message)); });
  }
  // The engine is destroyed after this. The sink writes to logs and the store belongs to the
  // engine, so both ties are cut while those still exist.
  void TearDown() override {
    platform::Log::SetSink(std::move(previousSink_));
    foundation::PrefsData::Reset();
  }

  // The engine's store file as the next run will read it.
  std::unique_ptr<platform::Store> StoreOfTheNextRun() const {
    return std::make_unique<platform::Store>(engine.paths().persistentData + "/prefs.db");
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }
  // Whole frames of the manual clock's step.
  void Advance(double seconds) { Frames(static_cast<int>(std::lround(seconds / engine.clock().manualStep()))); }

  // The level and the whole message must match; part of a message counts as 0.
  int Count(platform::LogLevel level, const std::string& text) const {
    return static_cast<int>(std::count(logs.begin(), logs.end(), std::make_pair(level, text)));
  }
  bool Logged(platform::LogLevel level, const std::string& text) const { return Count(level, text) > 0; }

  // Static because it is called while the fixture's members are still being built.
  static platform::EngineOptions Headless(const std::string& dataDir) {
    platform::EngineOptions options;
    options.headless = true;
    options.clock = platform::Clock::Mode::Manual;
    options.dataDir = dataDir;
    return options;
  }

  // Must stay above engine. Members are built in order and destroyed in reverse, so the folder is
  // there when the engine starts and outlasts it.
  ScratchFolder folder_;
  platform::Engine engine{Headless(folder_.path())};
  std::vector<std::pair<platform::LogLevel, std::string>> logs;

 private:
  platform::Log::Sink previousSink_;
};

class AdsFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto network = std::make_unique<platform::ads::ScriptedAdNetwork>();
    // Taken before the move, which leaves network empty.
    net = network.get();
    ads = &AdsManager::Create(engine.scene().root(), std::move(network), {"reward-unit", "inter-unit", "banner-unit"});
  }

  // First frame (InitAds), the network's start-up, and the three loads done.
  void StartWithAdvertsLoaded() {
    // The order matters: the first frame starts the network, its start-up is then completed, and
    // after that the adverts can finish loading.
    Frames(1);
    net->CompleteInitialize({{"HouseAdapter", platform::ads::AdapterState::Ready, ""}});
    net->banner()->SucceedLoad();
    net->SucceedLoad(FullScreenAd::Kind::Interstitial);
    net->SucceedLoad(FullScreenAd::Kind::Rewarded);
  }
  platform::ads::ScriptedFullScreenAd& Ad(FullScreenAd::Kind kind) {
    platform::ads::ScriptedFullScreenAd* ad = net->ad(kind);
    if (!ad) ADD_FAILURE() << "no advert of that kind is held";
    return *ad;
  }
  // Compares whole journal lines, not parts of them.
  bool Journaled(const std::string& line) const {
    auto& j = net->journal();
    return std::find(j.begin(), j.end(), line) != j.end();
  }
  // Shows, opens and closes the held advert of a kind.
  void WatchAndClose(FullScreenAd::Kind kind, std::function<void()> callBack = nullptr) {
    // callBack goes to the rewarded advert; for an interstitial it is not used. An advert of that
    // kind must be loaded beforehand.
    if (kind == FullScreenAd::Kind::Rewarded)
      ads->ShowRewardAd(std::move(callBack));
    else
      ads->ShowInterstitialAd();
    Ad(kind).Open();
    Ad(kind).Close();
  }

  // Neither pointer owns anything: the manager holds the network and was created under the
  // engine's scene root.
  platform::ads::ScriptedAdNetwork* net = nullptr;
  AdsManager* ads = nullptr;
};

}  // namespace services::testing_support
