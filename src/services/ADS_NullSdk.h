#pragma once
// The advert service installed at start-up: it grants everything at once and
// shows nothing (the adverts players see come from AdsManager).
#include "services/IAds.h"

namespace services {

class ADS_NullSdk : public IAds {
 public:
  void InitAds() override {}
  bool PlayStimulateAds(std::function<void()> callBack, const std::string& stimulateID) override;
  void PlayInsertAds(std::function<void()> callBack, const std::string& locate, const std::string& insertID) override;
  void ShowBanner(int pos) override {}
  void HideBanner() override {}
  void JumpToPrivacyPolicyView() override {}
  void JumpToUserAgreementView() override {}
};

}  // namespace services
