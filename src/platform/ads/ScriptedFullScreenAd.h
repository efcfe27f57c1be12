#pragma once
// An advert of the scripted network: it reports whatever the test makes it
// report. Show only records the call; the test then opens, closes or fails it.
#include <string>

#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

class ScriptedAdNetwork;

class ScriptedFullScreenAd : public FullScreenAd {
 public:
  ScriptedFullScreenAd(ScriptedAdNetwork& network, Kind kind, int serial, std::string responseInfo);
  ~ScriptedFullScreenAd() override;

  Kind kind() const override { return kind_; }
  bool CanShowAd() const override { return canShow; }
  void Show(std::function<void(Reward)> onReward) override;
  std::string GetResponseInfo() const override { return responseInfo_; }

  // What CanShowAd answers.
  bool canShow = true;
  int serial() const { return serial_; }
  int shows() const { return shows_; }

  // Each may destroy this advert (through the owner's handlers).
  void Open();
  void RecordImpression();
  void Click();
  void Pay(AdValue value);
  void EarnReward(Reward reward);
  void Close();
  void FailToOpen(AdError error);

 private:
  ScriptedAdNetwork& network_;
  Kind kind_;
  int serial_;
  std::string responseInfo_;
  int shows_ = 0;
  std::function<void(Reward)> onReward_;
};

}  // namespace platform::ads
