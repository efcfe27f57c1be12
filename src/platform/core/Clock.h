#pragma once
// Frame time. The real clock measures wall time between frames; the manual
// clock advances by a fixed step per frame so tests and headless scripts run
// without sleeping.
#include <cstdint>

namespace platform {

class Clock {
 public:
  enum class Mode { Real, Manual };
  explicit Clock(Mode mode = Mode::Real, double manualStep = 1.0 / 60.0);

  // Called once at the start of each frame. idleSeconds is the part of the
  // wall time since the last frame that the engine slept on purpose (nothing
  // was due): it counts in full, where a stall counts at most kMaxDelta.
  void BeginFrame(double idleSeconds = 0);

  Mode mode() const { return mode_; }
  float deltaTime() const { return deltaTime_; }                  // scaled
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }                           // scaled, since start
  double unscaledTime() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  double manualStep() const { return manualStep_; }
  void SetManualStep(double step) { manualStep_ = step; }

  // Longest frame that counts; a stall (a breakpoint, a slow load) does not
  // fast-forward the game.
  static constexpr double kMaxDelta = 1.0 / 3.0;

 private:
  Mode mode_;
  double manualStep_;
  std::uint64_t lastCounter_ = 0;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double time_ = 0, unscaledTime_ = 0;
  float timeScale_ = 1;
  std::uint64_t frameCount_ = 0;
};

}  // namespace platform
