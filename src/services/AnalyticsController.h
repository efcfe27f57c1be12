#pragma once
// The facade through which screens send analytics events. This game installs
// no implementation, so analyticsInstance stays null and callers skip their
// events:
//   if (auto* a = AnalyticsController::Instance().analyticsInstance())
//     a->OnNewEvent("ui_open", "ui_name", "DicePanel");
#include <memory>

#include "foundation/core/SingleTon.h"
#include "services/IAnalytics.h"

namespace services {

class AnalyticsController : public foundation::SingleTon<AnalyticsController> {
 public:
  // Ignored when an implementation is already installed; otherwise keeps it
  // and calls its InitAnalytics.
  void InitAnalytics(std::unique_ptr<IAnalytics> analytics);
  IAnalytics* analyticsInstance() const { return analyticsInstance_.get(); }

 private:
  std::unique_ptr<IAnalytics> analyticsInstance_;
};

}  // namespace services
