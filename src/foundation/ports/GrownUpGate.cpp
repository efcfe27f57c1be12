/*
 * Supplies the gate used while none is bound: Ask logs an error and discards the callback, so the
 * guarded action does not run.
 */
#include "foundation/ports/GrownUpGate.h"

#include "platform/core/Log.h"

namespace foundation::ports {

namespace {

class NoGate final : public GrownUpGate {
 public:
  void Ask(std::function<void()>) override {
    platform::Log::Error("Grown-up gate: no grown-up check is bound; it stays shut");
  }
};

}  // namespace

GrownUpGate& GrownUpGate::Null() {
  static NoGate none;
  return none;
}

}  // namespace foundation::ports
