#pragma once
// The five-star rating window. Four or five stars send the player to the
// store page (through the parental gate); once that page really opened the
// start-up object remembers it, and coming back brings the thank-you window.
// Fewer stars close with a thank-you toast. The first star decides: the
// window takes no second rating. Rating earns nothing.
#include "foundation/panels/PanelBase.h"
#include "outreach/FloatingClouds.h"

namespace outreach {

class RatePanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "RatePanel";
  static constexpr int kDescriptionText = 10052;
  static constexpr int kThanksToast = 10047;
  static constexpr double kCloseDelaySeconds = 0.5;
  static constexpr int kStars = 5;

  void OnInit() override;
  void Inited() override;
  void OnClosed() override;

  void OnClickRate(int i);
  bool rated() const { return rated_; }

 private:
  FloatingClouds clouds_;
  bool rated_ = false;
};

}  // namespace outreach
