#pragma once
// An interstitial or rewarded advert of the house network: shown once, as the
// overlay's card. A rewarded advert earns its reward when the countdown ends;
// an interstitial closes itself then. Destroying it takes its card away
// without notifications.
#include <memory>
#include <string>

#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

class HouseAdNetwork;

class HouseFullScreenAd : public FullScreenAd {
 public:
  HouseFullScreenAd(HouseAdNetwork& network, Kind kind, std::string unitId, int serial);
  ~HouseFullScreenAd() override;

  Kind kind() const override { return kind_; }
  bool CanShowAd() const override { return !shown_; }
  void Show(std::function<void(Reward)> onReward) override;
  std::string GetResponseInfo() const override;

 private:
  HouseAdNetwork& network_;
  Kind kind_;
  std::string unitId_;
  int serial_;
  bool shown_ = false;
  int cardToken_ = 0;
  // Watched by the notifications that follow one another, in case one of
  // them destroys this advert.
  std::shared_ptr<int> life_ = std::make_shared<int>();
};

}  // namespace platform::ads
