#pragma once
// A loaded interstitial or rewarded advert, owned by whoever asked for it;
// destroying it releases it on the network's side (and takes it off the
// screen without notifications). An advert is shown at most once. The
// notifications run on the main thread and may destroy the advert.
#include <functional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace platform::ads {

class FullScreenAd {
 public:
  enum class Kind { Interstitial, Rewarded };

  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  virtual Kind kind() const = 0;
  virtual bool CanShowAd() const = 0;
  // Rewarded adverts call onReward when the player has earned the reward;
  // interstitials never do.
  virtual void Show(std::function<void(Reward)> onReward) = 0;
  virtual std::string GetResponseInfo() const = 0;

  std::function<void(AdValue)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(AdError)> OnAdFullScreenContentFailed;

 protected:
  FullScreenAd() = default;
};

}  // namespace platform::ads
