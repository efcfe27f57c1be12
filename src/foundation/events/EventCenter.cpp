/*
 * Keeps one bus, built on the first call that needs it.
 */
#include "foundation/events/EventCenter.h"

namespace foundation {

EventBus& EventCenter::Bus() {
  static EventBus bus;
  return bus;
}

}  // namespace foundation
