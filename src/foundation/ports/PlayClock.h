#pragma once
// The wall clock the play-time limit reads (the day, the hour). The
// composition root binds the system's; tests bind one they set. Unbound, it
// is the system's too. Time played is counted on the engine's frame clock,
// not here.
#include "foundation/ports/Port.h"
#include "foundation/time/DateTime.h"

namespace foundation::ports {

class PlayClock : public Port<PlayClock> {
 public:
  virtual DateTime LocalNow() const = 0;

  static PlayClock& Null();
};

class SystemPlayClock final : public PlayClock {
 public:
  DateTime LocalNow() const override { return foundation::LocalNow(); }
};

}  // namespace foundation::ports
