/*
 * Supplies the opener used while none is bound: Open logs a warning with the address and leaves
 * the callback uncalled.
 */
#include "foundation/ports/Links.h"

#include "platform/core/Log.h"

namespace foundation::ports {

namespace {

class NoLinks final : public Links {
 public:
  void Open(const std::string& url, std::function<void()>) override {
    platform::Log::Warn("No link opener installed; cannot open " + url);
  }
};

}  // namespace

Links& Links::Null() {
  static NoLinks none;
  return none;
}

}  // namespace foundation::ports
