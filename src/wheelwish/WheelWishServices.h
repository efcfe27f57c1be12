#pragma once
// The platform services the wheel and the wish call, set at start-up by the
// game (the advert adapter and the analytics facade live in a library this
// one does not link). Unset hooks do nothing: no advert shows, no event goes.
#include <functional>
#include <string>

namespace wheelwish {

struct WheelWishServices {
  // Shows a rewarded advert; `earned` runs only when it was watched, some
  // time after, maybe after the screen that asked has gone.
  static inline std::function<void(std::function<void()> earned)> ShowRewardAd;
  static inline std::function<void()> ShowInterstitialAd;
  // The "ui_open" analytics event with "ui_name" = the screen's name.
  static inline std::function<void(const std::string& uiName)> UiOpened;
};

}  // namespace wheelwish
