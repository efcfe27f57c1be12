#pragma once
// Spins the wheel node it sits on: speeds up to `v`, turns
// `rollNumOnStage1` full turns, then brakes over `rollNumOnStage2` turns
// plus the way to segment `rand` (1-based; segment `rand` sits
// 360 / split × ((split − rand + 3) mod split) degrees counter-clockwise from
// the top), running a few degrees past the exact stop. The brake follows
// its curve by elapsed time, so the wheel stops on the same angle at any
// frame rate. Laid out as the component "Plate" with v, a0,
// rollNumOnStage1, rollNumOnStage2 and split settable.
#include <functional>

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

namespace wheelwish {

class Plate : public platform::Behaviour {
 public:
  // The live wheel, or null.
  static inline Plate* _instance = nullptr;
  static void Register(platform::ComponentRegistry& registry);

  float v = 1000;  // top speed, degrees per second
  float a0 = 800;  // acceleration, degrees per second squared
  int rollNumOnStage1 = 1;
  int rollNumOnStage2 = 1;
  int split = 8;
  int rand = 1;
  std::function<void()> callback;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ToTurn(int i, std::function<void()> done);
  bool turning() const { return phase_ != Phase::Idle; }
  // The target angle t of segment `rand`.
  float TargetAngle() const;

  // The overshoot never reaches the next segment.
  static constexpr float kMaxOvershootOfSegment = 0.45f;

 private:
  enum class Phase { Idle, SpeedUp, FullTurn, Brake };
  void Turn(float degrees);
  void StartBrake();

  platform::Node* wheel = nullptr;
  Phase phase_ = Phase::Idle;
  float s_ = 0;
  float turned_ = 0;
  // Brake: start angle, start speed, deceleration, elapsed time.
  float brakeFrom_ = 0, brakeSpeed_ = 0, brakeA_ = 0, brakeTime_ = 0;
};

}  // namespace wheelwish
