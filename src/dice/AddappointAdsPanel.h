#pragma once
// The advert offer of the dice board: watching a rewarded advert adds one
// chosen roll. The reward may come after the window has gone; the roll is
// granted then all the same.
#include "foundation/panels/PanelBase.h"

namespace dice {

class AddappointAdsPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "AddappointAdsPanel";
  static constexpr int kTitleId = 10065;
  static constexpr int kButtonId = 10061;

  void OnInit() override;
  void Inited() override;

  void OnClickAds();
};

}  // namespace dice
