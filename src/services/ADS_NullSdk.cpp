/*
 * Runs the caller's callback before returning and reports the rewarded advert as played; an empty
 * callback is skipped.
 */
#include "services/ADS_NullSdk.h"

namespace services {

bool ADS_NullSdk::PlayStimulateAds(std::function<void()> callBack, const std::string&) {
  if (callBack) callBack();
  return true;
}

void ADS_NullSdk::PlayInsertAds(std::function<void()> callBack, const std::string&, const std::string&) {
  if (callBack) callBack();
}

}  // namespace services
