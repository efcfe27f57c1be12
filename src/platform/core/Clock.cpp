/*
 * Advances two running times by each frame's step, one scaled by timeScale_ and one not.
 */
#include "platform/core/Clock.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

Clock::Clock(Mode mode, double manualStep) : mode_(mode), manualStep_(manualStep) {}

void Clock::BeginFrame(double idleSeconds) {
  double dt = std::min(manualStep_, kMaxDelta);
  if (mode_ == Mode::Real) {
    std::uint64_t now = SDL_GetPerformanceCounter();
    // The first frame has no earlier reading, so its step is zero.
    dt = lastCounter_ == 0 ? 0.0 : double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    const double idle = std::clamp(idleSeconds, 0.0, dt);
    // A 2 s frame with 1.5 s idle counts as 1/3 + 1.5 s: only the other 0.5 s is capped.
    dt = std::min(dt - idle, kMaxDelta) + idle;
  }
  unscaledDeltaTime_ = float(dt);
  deltaTime_ = float(dt * timeScale_);
  unscaledTime_ += dt;
  time_ += dt * timeScale_;
  ++frameCount_;
}

}  // namespace platform
