#pragma once
// The advert service as screens see it: a rewarded advert, an interstitial
// and the banner's switch. Unbound, no advert shows and a reward never comes.
// Screens hide the banner through BannerHold, never the switch directly.
#include <functional>

#include "foundation/ports/Port.h"

namespace foundation::ports {

class Adverts : public Port<Adverts> {
 public:
  // `watched` runs only when the advert was watched to its end, some time
  // after, maybe after the screen that asked has gone.
  virtual void ShowRewarded(std::function<void()> watched) = 0;
  virtual void ShowInterstitial() = 0;
  // Takes the banner off the screen (true) or lets it show again (false).
  virtual void SetBannerHidden(bool hidden) = 0;

  static Adverts& Null();
};

}  // namespace foundation::ports
