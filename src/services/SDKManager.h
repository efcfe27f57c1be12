#pragma once
// Starts the platform services once, on the second frame of start-up:
// attribution, analytics, the advert facade and the studio statistics.
#include <memory>

#include "foundation/core/SingleTon.h"
#include "services/AttribInit.h"
#include "services/IAnalytics.h"
#include "services/Kesto/KestoPlatformBase.h"

namespace platform {
class Node;
}
namespace platform::analytics {
class AnalyticsSdk;
}
namespace platform::attribution {
class AttributionSdk;
}

namespace services {

// What the start-up sequence needs from the app.
struct SDKServices {
  // Where the attribution object and the SDK timer go (the scene root).
  platform::Node* host = nullptr;
  // Must outlive the run; null: no attribution.
  platform::attribution::AttributionSdk* attribution = nullptr;
  AttributionSettings attributionSettings;
  // Installed behind AnalyticsController; null leaves the facade empty.
  std::unique_ptr<IAnalytics> analytics;
  // The statistics bridge; null: the base bridge, which drops everything.
  std::unique_ptr<KestoPlatformBase> stats;
};

class SDKManager : public foundation::SingleTon<SDKManager> {
 public:
  // The analytics SDK must outlive the run: its dependency check answers later.
  void Init(platform::analytics::AnalyticsSdk& analytics, SDKServices services);

 private:
  void StartAttribution(SDKServices& services);
  void InitKesto(SDKServices& services);
};

}  // namespace services
