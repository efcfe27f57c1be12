#pragma once
// The middle of the game's three levels of errors. `assert` guards what the
// code itself promises; Verify meets bad data and failed I/O, which the game
// lives with: it logs `what` when `condition` is false and hands the
// condition back, so the caller goes on with a safe value; platform::Error
// is for what the current frame cannot go on with (the frame guard logs it).
#include <string_view>

#include "platform/core/Log.h"

namespace platform {

inline bool Verify(bool condition, std::string_view what) {
  if (!condition) Log::Error(what);
  return condition;
}

}  // namespace platform
