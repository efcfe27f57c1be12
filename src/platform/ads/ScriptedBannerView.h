#pragma once
// A banner view of the scripted network: loads wait for the test.
#include <string>

#include "platform/ads/BannerView.h"

namespace platform::ads {

class ScriptedAdNetwork;

class ScriptedBannerView : public BannerView {
 public:
  ScriptedBannerView(ScriptedAdNetwork& network, std::string unitId, AdSize size, AdPosition position);
  ~ScriptedBannerView() override;

  void LoadAd() override;
  void Show() override;
  void Hide() override;
  std::string GetResponseInfo() const override { return "scripted banner " + unitId_; }

  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool loadPending() const { return loadPending_; }
  bool visible() const { return visible_; }

  // Finish the pending load; false when none is pending.
  bool SucceedLoad();
  bool FailLoad(AdError error);
  void RecordImpression();
  void Click();
  void Pay(AdValue value);
  void OpenFullScreenContent();
  void CloseFullScreenContent();

 private:
  ScriptedAdNetwork& network_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  bool loadPending_ = false;
  bool visible_ = false;
};

}  // namespace platform::ads
