/*
 * Maps the advert event to literal text that outlives the caller.
 */
#include "services/TovSDK/AdsEvent.h"

namespace services::TovSDK {

std::string_view Name(AdsEvent event) {
  switch (event) {
    case AdsEvent::广告次数变化: return "广告次数变化";
  }
  return "";
}

}  // namespace services::TovSDK
