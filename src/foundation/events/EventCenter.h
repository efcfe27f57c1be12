#pragma once
// The game's process-wide event bus. It lives for the whole run and is not
// cleared when the scene reloads; screens subscribe when created and
// unsubscribe when destroyed:
//   EventCenter::AddListener(EventType::GoldChange, this, &MyPanel::OnGoldChange);
//   EventCenter::Broadcast(EventType::GoldChange, gold);
#include <utility>

#include "foundation/events/EventBus.h"
#include "foundation/events/EventType.h"

namespace foundation {

class EventCenter {
 public:
  template <typename... Args>
  static void AddListener(Args&&... args) {
    Bus().AddListener(std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void RemoveListener(Args&&... args) {
    Bus().RemoveListener(std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void Broadcast(const Args&... args) {
    Bus().Broadcast(args...);
  }

  static EventBus& Bus();
};

}  // namespace foundation
