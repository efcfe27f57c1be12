/*
 * Falls back to the real system clock rather than a do-nothing object.
 */
#include "foundation/ports/PlayClock.h"

namespace foundation::ports {

PlayClock& PlayClock::Null() {
  static SystemPlayClock system;
  return system;
}

}  // namespace foundation::ports
