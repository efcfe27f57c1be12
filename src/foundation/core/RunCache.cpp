/*
 * Reset functions gather in a function-local list, built on first use, so registering during
 * static initialisation works too.
 */
#include "foundation/core/RunCache.h"

#include <vector>

namespace foundation {

namespace {
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

void RunCaches::ResetAll() {
  for (void (*reset)() : Resets()) reset();
}

void RunCaches::Remember(void (*reset)()) { Resets().push_back(reset); }

}  // namespace foundation
