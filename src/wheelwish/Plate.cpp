/*
 * Drives one wheel spin as a small state machine stepped by Update. ToTurn picks the segment and
 * starts the speed-up, full speed follows for the set turns, and StartBrake then works out a
 * braking curve from the wheel's current angle to the segment. The callback runs once the curve
 * ends. Rotation falls as the wheel turns.
 */
#include "wheelwish/Plate.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/template/Properties.h"
#include "wheelwish/WheelRandom.h"

namespace wheelwish {

namespace {

// fmod keeps the sign, so -90 gives -90 and needs the added turn to become 270.
float Normalised(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

}  // namespace

void Plate::Register(platform::ComponentRegistry& registry) {
  registry.Register("Plate",
                    [](platform::Node& node, const nlohmann::json& properties, const platform::TemplateContext&) {
                      platform::Properties p(properties, "Plate");
                      Plate& plate = node.Add<Plate>();
                      plate.v = p.Number("v", plate.v, 1, 100000);
                      plate.a0 = p.Number("a0", plate.a0, 1, 100000);
                      plate.rollNumOnStage1 = p.Int("rollNumOnStage1", plate.rollNumOnStage1);
                      plate.rollNumOnStage2 = p.Int("rollNumOnStage2", plate.rollNumOnStage2);
                      plate.split = p.Int("split", plate.split);
                      p.Finish();
                      // TargetAngle and StartBrake divide by split, and negative turns could make
                      // the braking distance negative.
                      if (plate.split < 1) plate.split = 1;
                      if (plate.rollNumOnStage1 < 0) plate.rollNumOnStage1 = 0;
                      if (plate.rollNumOnStage2 < 0) plate.rollNumOnStage2 = 0;
                    });
}

void Plate::Awake() { _instance = this; }

void Plate::Start() { wheel = &node(); }

void Plate::OnDestroy() {
  // If another plate has registered itself since, its pointer stays.
  if (_instance == this) _instance = nullptr;
}

// With 8 segments, segment 1 gives 10 mod 8 = 2 steps of 45, so 90 degrees. The second remainder
// keeps the result from going negative for a large rand.
float Plate::TargetAngle() const { return 360.0f / split * float(((split - rand + 3) % split + split) % split); }

// Calling this during a spin replaces the callback without running the old one and starts again
// from zero speed.
void Plate::ToTurn(int i, std::function<void()> done) {
  callback = std::move(done);
  rand = i;
  // Start may not have run yet when the first spin is asked for.
  if (!wheel) wheel = &node();
  s_ = 0;
  turned_ = 0;
  phase_ = Phase::SpeedUp;
}

void Plate::Turn(float degrees) { wheel->rect().SetRotation(wheel->rect().rotation() - degrees); }

void Plate::Update() {
  if (phase_ == Phase::Idle || !wheel) return;
  const float dt = node().scene().engine()->clock().deltaTime();
  switch (phase_) {
    case Phase::SpeedUp:
      Turn(s_ * dt);
      s_ += a0 * dt;
      if (s_ >= v) {
        s_ = v;
        phase_ = Phase::FullTurn;
      }
      break;
    case Phase::FullTurn:
      turned_ += s_ * dt;
      Turn(s_ * dt);
      // Turning slightly too far in the last frame does no harm, as the brake is measured from the
      // angle reached.
      if (turned_ >= rollNumOnStage1 * 360.0f) StartBrake();
      break;
    case Phase::Brake: {
      brakeTime_ += dt;
      const float stopTime = brakeSpeed_ / brakeA_;
      // Past the stop time the curve would turn the wheel back, so time is held there.
      const float t = std::min(brakeTime_, stopTime);
      wheel->rect().SetRotation(brakeFrom_ - (brakeSpeed_ * t - 0.5f * brakeA_ * t * t));
      if (brakeTime_ >= stopTime) {
        phase_ = Phase::Idle;
        // The callback may start the next spin.
        std::function<void()> done = std::move(callback);
        // Cleared before the call, as a moved-from function has no defined content and clearing
        // afterwards would erase a callback set by a new spin.
        callback = nullptr;
        if (done) done();
      }
      break;
    }
    case Phase::Idle:
      break;
  }
}

void Plate::StartBrake() {
  // Turning by the wheel's own angle plus the target angle brings the segment to the top: at 90
  // degrees with a target of 90 that is 180, and one extra turn makes 540.
  float d = Normalised(wheel->rect().rotation()) + TargetAngle();
  if (d >= 360.0f) d -= 360.0f;
  const float distance = rollNumOnStage2 * 360.0f + d;
  // A slightly weaker brake runs a few degrees past the exact stop, never
  // as far as the next segment.
  const float b = float(WheelRandom::Range(10, 20));
  const float exact = s_ * s_ / (2.0f * distance);
  const float limit = distance + kMaxOvershootOfSegment * 360.0f / split;
  // At speed 1000 over 540 degrees the exact brake is about 926; with b at 15 the wheel runs about
  // 549. The limit for 8 segments is 560.25, and it also serves when b would use up the whole
  // brake.
  float total = exact - b > 0 ? s_ * s_ / (2.0f * (exact - b)) : limit;
  if (total > limit) total = limit;
  if (s_ <= 0) total = 0;
  brakeFrom_ = wheel->rect().rotation();
  // Nothing left to turn: stop where it is on the next frame.
  brakeSpeed_ = total > 0 ? s_ : 0.0f;
  // The 1 avoids dividing by zero in Update: with speed 0 the stop time is 0, so the spin ends
  // there and its callback still runs.
  brakeA_ = total > 0 ? s_ * s_ / (2.0f * total) : 1.0f;
  brakeTime_ = 0;
  phase_ = Phase::Brake;
}

}  // namespace wheelwish
