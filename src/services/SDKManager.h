#pragma once
// Starts the platform services once, on the second frame of start-up:
// attribution, analytics, the advert facade and the studio statistics.
#include "foundation/core/SingleTon.h"

namespace platform::analytics {
class AnalyticsSdk;
}

namespace services {

class SDKManager : public foundation::SingleTon<SDKManager> {
 public:
  // The analytics SDK must outlive the run: its dependency check answers later.
  void Init(platform::analytics::AnalyticsSdk& analytics);

 private:
  void StartAttribution();
  void InitKesto();
};

}  // namespace services
