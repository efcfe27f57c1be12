#pragma once
// An advert service behind the AdsController facade.
#include <functional>
#include <string>

namespace services {

class IAds {
 public:
  virtual ~IAds() = default;

  virtual void InitAds() = 0;
  // Shows a rewarded advert and runs callBack once it is granted; false when
  // none could be shown.
  virtual bool PlayStimulateAds(std::function<void()> callBack, const std::string& stimulateID) = 0;
  // Shows an interstitial at the place `locate`, then runs callBack.
  virtual void PlayInsertAds(std::function<void()> callBack, const std::string& locate,
                             const std::string& insertID) = 0;
  virtual void ShowBanner(int pos) = 0;
  virtual void HideBanner() = 0;
  virtual void JumpToPrivacyPolicyView() = 0;
  virtual void JumpToUserAgreementView() = 0;
};

}  // namespace services
