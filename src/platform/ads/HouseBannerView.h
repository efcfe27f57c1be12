#pragma once
// A banner view of the house network: a strip with the advert label and a
// promoted feature's name. A tap on it is a click and nothing more.
#include <string>

#include "platform/ads/BannerView.h"
#include "platform/ads/HouseAdSettings.h"
#include "platform/routine/RoutineHandle.h"

namespace platform::ads {

class HouseAdNetwork;

class HouseBannerView : public BannerView {
 public:
  HouseBannerView(HouseAdNetwork& network, std::string unitId, AdSize size, AdPosition position);
  ~HouseBannerView() override;

  void LoadAd() override;
  void Show() override;
  void Hide() override;
  std::string GetResponseInfo() const override;

 private:
  HouseAdNetwork& network_;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  RoutineHandle load_;
  bool loaded_ = false;
  bool impressed_ = false;
  int bannerToken_ = 0;
  int serial_ = 0;
  HousePromo promo_;
};

}  // namespace platform::ads
