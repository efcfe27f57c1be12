#pragma once
// The ad network as the game sees it: request configuration, start-up with
// the adapters' statuses, banner views and the loading of interstitial and
// rewarded adverts. Callbacks run on the main thread, never from inside the
// call that asked for them. Destroying the network cancels its pending loads;
// it must outlive the adverts and banners it made.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

class AdNetwork {
 public:
  using InitCallback = std::function<void(const std::vector<AdapterStatus>&)>;
  // The advert, or the error; a network may also report neither.
  using LoadCallback = std::function<void(std::unique_ptr<FullScreenAd>, std::optional<AdError>)>;

  virtual ~AdNetwork() = default;

  virtual RequestConfiguration GetRequestConfiguration() const = 0;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual void Initialize(InitCallback done) = 0;
  virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual void LoadInterstitial(const std::string& unitId, LoadCallback done) = 0;
  virtual void LoadRewarded(const std::string& unitId, LoadCallback done) = 0;
};

}  // namespace platform::ads
