#pragma once
// The grown-up check before something inside the game that is for grown-ups
// only (the parents' corner, sharing a photo out of the game). The game binds the parental gate. Unbound,
// nothing passes: the request is logged and dropped.
#include <functional>

#include "foundation/ports/Port.h"

namespace foundation::ports {

class GrownUpGate : public Port<GrownUpGate> {
 public:
  // Runs `passed` only after a grown-up passed the check.
  virtual void Ask(std::function<void()> passed) = 0;

  static GrownUpGate& Null();
};

}  // namespace foundation::ports
