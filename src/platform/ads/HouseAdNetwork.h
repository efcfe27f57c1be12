#pragma once
// The ad network of the desktop game: house adverts that promote the game's
// own features and never lead out of it. A load takes the configured delay
// (real time) and fails at the configured rate; a shown advert is a card over
// the whole screen with a countdown and a big close button, a banner is a
// strip at the edge of the screen. Texts of the promoted features are looked
// up by language id through the lookup the game gives.
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/HouseAdSettings.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class Engine;
}

namespace platform::ads {

class HouseAdOverlay;

class HouseAdNetwork : public AdNetwork {
 public:
  // The text of a language id, empty when there is none.
  using TextLookup = std::function<std::string(int languageId)>;

  // The language is asked each time a label shows, so a language chosen in
  // the game (not only the device's) is the one the adverts speak.
  using LanguageSource = std::function<SystemLanguage()>;
  HouseAdNetwork(Engine& engine, HouseAdSettings settings, LanguageSource language, TextLookup lookup);
  ~HouseAdNetwork() override;

  RequestConfiguration GetRequestConfiguration() const override { return configuration_; }
  void SetRequestConfiguration(const RequestConfiguration& configuration) override { configuration_ = configuration; }
  void Initialize(InitCallback done) override;
  std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override;
  void LoadInterstitial(const std::string& unitId, LoadCallback done) override;
  void LoadRewarded(const std::string& unitId, LoadCallback done) override;

  const HouseAdSettings& settings() const { return settings_; }
  const HouseAdLabels& labels() const { return settings_.LabelsFor(language_()); }
  // Every load draws against the failure rate; a tester may change it while
  // the game runs.
  void SetFailureRate(double rate) { settings_.failureRate = rate; }

  // For the house adverts themselves.
  // Calls `done` after the load delay with the load's outcome (an error when it failed).
  RoutineHandle AfterLoadDelay(std::function<void(std::optional<AdError>)> done);
  // Created on first use.
  HouseAdOverlay& overlay();
  // Null when not created or already gone (as at shutdown).
  HouseAdOverlay* existingOverlay() const { return overlay_.get(); }
  // The next promoted feature, in turn.
  HousePromo NextPromo();
  // A promoted feature's title and body in the language shown now.
  std::pair<std::string, std::string> PromoTexts(const HousePromo& promo) const;

 private:
  RoutineHandle Later(double seconds, std::function<void()> call);
  void Load(FullScreenAd::Kind kind, const std::string& unitId, LoadCallback done);

  Engine& engine_;
  HouseAdSettings settings_;
  LanguageSource language_;
  TextLookup lookup_;
  RequestConfiguration configuration_;
  ComponentRef<HouseAdOverlay> overlay_;
  std::vector<RoutineHandle> pending_;
  std::mt19937 random_{std::random_device{}()};
  std::size_t nextPromo_ = 0;
  int serial_ = 0;
};

}  // namespace platform::ads
