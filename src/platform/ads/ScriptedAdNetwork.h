#pragma once
// An ad network for tests: nothing happens by itself. The test completes the
// start-up, decides when each load succeeds or fails, and drives the adverts
// it handed out (ScriptedFullScreenAd, ScriptedBannerView). Every call the
// code under test makes is written to the journal, in order.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

class ScriptedBannerView;
class ScriptedFullScreenAd;

class ScriptedAdNetwork : public AdNetwork {
 public:
  ScriptedAdNetwork() = default;
  ~ScriptedAdNetwork() override;

  RequestConfiguration GetRequestConfiguration() const override { return configuration_; }
  void SetRequestConfiguration(const RequestConfiguration& configuration) override;
  void Initialize(InitCallback done) override;
  std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override;
  void LoadInterstitial(const std::string& unitId, LoadCallback done) override;
  void LoadRewarded(const std::string& unitId, LoadCallback done) override;

  // Lines such as "configure", "initialize", "banner create <unit>",
  // "banner load", "banner show", "banner destroy", "interstitial load <unit>",
  // "interstitial show #1", "rewarded destroy #2".
  const std::vector<std::string>& journal() const { return journal_; }
  void ClearJournal() { journal_.clear(); }

  bool initializePending() const { return static_cast<bool>(initialize_); }
  void CompleteInitialize(const std::vector<AdapterStatus>& adapters);

  std::size_t pendingLoads(FullScreenAd::Kind kind) const { return Pending(kind).size(); }
  // Completes the oldest pending load of a kind; false when there is none.
  bool SucceedLoad(FullScreenAd::Kind kind, std::string responseInfo = "scripted response");
  bool FailLoad(FullScreenAd::Kind kind, AdError error);
  bool FailLoadWithNothing(FullScreenAd::Kind kind);

  // The newest advert of a kind that still exists, or null. Driving it may
  // destroy it: do not keep the pointer across Close or FailToOpen.
  ScriptedFullScreenAd* ad(FullScreenAd::Kind kind) const;
  // The newest banner view that still exists, or null.
  ScriptedBannerView* banner() const;

 private:
  friend class ScriptedFullScreenAd;
  friend class ScriptedBannerView;
  std::deque<LoadCallback>& Pending(FullScreenAd::Kind kind) {
    return kind == FullScreenAd::Kind::Interstitial ? interstitialLoads_ : rewardedLoads_;
  }
  const std::deque<LoadCallback>& Pending(FullScreenAd::Kind kind) const {
    return kind == FullScreenAd::Kind::Interstitial ? interstitialLoads_ : rewardedLoads_;
  }
  bool Complete(FullScreenAd::Kind kind, std::unique_ptr<FullScreenAd> ad, std::optional<AdError> error);
  void Write(std::string line) { journal_.push_back(std::move(line)); }

  RequestConfiguration configuration_;
  InitCallback initialize_;
  std::deque<LoadCallback> interstitialLoads_, rewardedLoads_;
  std::vector<ScriptedFullScreenAd*> ads_;    // alive, oldest first
  std::vector<ScriptedBannerView*> banners_;  // alive, oldest first
  int serial_ = 0;
  std::vector<std::string> journal_;
};

// "interstitial" or "rewarded", as the journal writes them.
const char* JournalName(FullScreenAd::Kind kind);

}  // namespace platform::ads
