#pragma once
// An advert service that records what screens ask for. Rewarded adverts wait
// in `rewarded` until the test plays one to its end (calls it), as a player
// watching it would; the banner's switches are kept in order.
//   testing_support::RecordingAdverts ads;
//   foundation::ports::Adverts::Binding bound{ads};
#include <functional>
#include <vector>

#include "foundation/ports/Adverts.h"

namespace testing_support {

struct RecordingAdverts final : foundation::ports::Adverts {
  void ShowRewarded(std::function<void()> watched) override { rewarded.push_back(std::move(watched)); }
  void ShowInterstitial() override { ++interstitials; }
  void SetBannerHidden(bool hidden) override { bannerSwitches.push_back(hidden); }

  std::vector<std::function<void()>> rewarded;
  int interstitials = 0;
  std::vector<bool> bannerSwitches;
};

}  // namespace testing_support
