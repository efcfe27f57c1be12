#pragma once
// The advert operations the wheel and the wish call, set at start-up by the
// game (the advert adapter lives in a library this one does not link).
// Unset hooks do nothing: no advert shows.
#include <functional>

namespace wheelwish {

struct WheelWishServices {
  // Shows a rewarded advert; `earned` runs only when it was watched, some
  // time after, maybe after the screen that asked has gone.
  static inline std::function<void(std::function<void()> earned)> ShowRewardAd;
  static inline std::function<void()> ShowInterstitialAd;
};

}  // namespace wheelwish
