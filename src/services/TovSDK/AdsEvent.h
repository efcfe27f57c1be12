#pragma once
// The events of the SDK's own bus.
#include <string_view>

namespace services::TovSDK {

enum class AdsEvent : int {
  广告次数变化 = 0,  // the advert counters changed; no payload
};

// The member's name; empty for a value that is not a member.
std::string_view Name(AdsEvent event);

}  // namespace services::TovSDK
