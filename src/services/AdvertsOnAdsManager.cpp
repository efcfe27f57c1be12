/*
 * Hands advert requests to AdsManager, reading _instance afresh on each call instead of keeping a
 * pointer.
 */
#include "services/AdvertsOnAdsManager.h"

#include <utility>

#include "services/AdsManager.h"

namespace services {

// Without a manager, watched is discarded and never runs.
void AdvertsOnAdsManager::ShowRewarded(std::function<void()> watched) {
  if (AdsManager::_instance) AdsManager::_instance->ShowRewardAd(std::move(watched));
}

void AdvertsOnAdsManager::ShowInterstitial() {
  if (AdsManager::_instance) AdsManager::_instance->ShowInterstitialAd();
}

void AdvertsOnAdsManager::SetBannerHidden(bool hidden) {
  if (AdsManager::_instance) AdsManager::_instance->SetBannerHidden(hidden);
}

}  // namespace services
