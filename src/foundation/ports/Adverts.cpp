/*
 * Supplies the advert service used when none is bound: the reward callback is dropped uncalled
 * with a warning, and the other calls do nothing.
 */
#include "foundation/ports/Adverts.h"

#include "platform/core/Log.h"

namespace foundation::ports {

namespace {

class NoAdverts final : public Adverts {
 public:
  void ShowRewarded(std::function<void()>) override { platform::Log::Warn("No advert service bound; no rewarded advert"); }
  void ShowInterstitial() override {}
  void SetBannerHidden(bool) override {}
};

}  // namespace

Adverts& Adverts::Null() {
  static NoAdverts none;
  return none;
}

}  // namespace foundation::ports
