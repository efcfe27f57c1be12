#pragma once
// The analytics port on the AnalyticsController facade: events go to the
// installed analytics service, and are dropped while none is installed.
#include "foundation/ports/Analytics.h"

namespace services {

class AnalyticsOnController final : public foundation::ports::Analytics {
 public:
  void Send(const std::string& eventId, const foundation::ports::AnalyticsParams& params) override;
};

}  // namespace services
