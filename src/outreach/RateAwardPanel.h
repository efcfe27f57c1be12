#pragma once
// The thank-you window after a visit to the store page: clouds, a flashing
// sparkle and "YesButton", which closes it.
#include "foundation/panels/PanelBase.h"
#include "outreach/FloatingClouds.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace outreach {

class RateFlash;

class RateAwardPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "RateAwardPanel";
  static constexpr const char* kSparkles[] = {"sparkle1", "sparkle2", "sparkle3"};

  void OnInit() override;
  void Inited() override;
  void OnClosed() override;

 private:
  platform::Routine Flash(RateFlash& flash);

  FloatingClouds clouds_;
  platform::RoutineHandle flash_;
};

}  // namespace outreach
