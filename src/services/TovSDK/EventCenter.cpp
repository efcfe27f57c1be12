/*
 * Builds the SDK's bus on first use and shares it.
 */
#include "services/TovSDK/EventCenter.h"

namespace services::TovSDK {

foundation::EventBus& EventCenter::Bus() {
  static foundation::EventBus bus;
  return bus;
}

}  // namespace services::TovSDK
