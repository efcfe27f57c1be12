#pragma once
// The SDK's private event bus: the same rules and messages as the game's
// bus, but its own table, keyed by AdsEvent.
//   TovSDK::EventCenter::AddListener(AdsEvent::广告次数变化, this, &X::OnAdCountChanged);
#include <utility>

#include "foundation/events/EventBus.h"
#include "services/TovSDK/AdsEvent.h"

namespace services::TovSDK {

class EventCenter {
 public:
  template <typename... Args>
  static void AddListener(AdsEvent eventType, Args&&... args) {
    Bus().AddListener(eventType, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void RemoveListener(AdsEvent eventType, Args&&... args) {
    Bus().RemoveListener(eventType, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void Broadcast(AdsEvent eventType, const Args&... args) {
    Bus().Broadcast(eventType, args...);
  }

  static foundation::EventBus& Bus();
};

}  // namespace services::TovSDK
