#pragma once
// A banner strip of the ad network, owned by whoever created it; destroying
// it takes it off the screen. It shows nothing until loaded and shown.
#include <functional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace platform::ads {

class BannerView {
 public:
  virtual ~BannerView() = default;
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  // Ends in OnBannerAdLoaded or OnBannerAdLoadFailed.
  virtual void LoadAd() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual std::string GetResponseInfo() const = 0;

  std::function<void()> OnBannerAdLoaded;
  std::function<void(AdError)> OnBannerAdLoadFailed;
  std::function<void(AdValue)> OnAdPaid;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;

 protected:
  BannerView() = default;
};

}  // namespace platform::ads
