/*
 * Keeps the first non-null service, stored before its InitAds runs; a later one is dropped.
 */
#include "services/AdsController.h"

namespace services {

void AdsController::Init(std::unique_ptr<IAds> adsCommon) {
  if (adsInstance_ || !adsCommon) return;
  adsInstance_ = std::move(adsCommon);
  adsInstance_->InitAds();
}

}  // namespace services
