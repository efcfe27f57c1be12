#pragma once
// The adverts port on the running AdsManager: each call goes to the live
// manager, and does nothing while there is none (before the scene exists,
// after it went).
#include "foundation/ports/Adverts.h"

namespace services {

class AdvertsOnAdsManager final : public foundation::ports::Adverts {
 public:
  void ShowRewarded(std::function<void()> watched) override;
  void ShowInterstitial() override;
  void SetBannerHidden(bool hidden) override;
};

}  // namespace services
