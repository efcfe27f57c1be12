#pragma once
// The state of one tween or sequence, owned by the TweenManager and reached
// by handles through its slot. Internal to the tween folder.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/NodeRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Motion.h"

namespace platform {
class CanvasGroup;
class Component;
}

namespace platform::tween {

struct TweenData;

// One entry of a sequence's timeline: a tween, or a callback (tween null).
struct SequenceStep {
  double start = 0;
  TweenData* tween = nullptr;
  std::function<void()> callback;
};

struct TweenData {
  enum class Property : std::uint8_t {
    Position,
    Scale,
    Rotation,
    GroupAlpha,
    GraphicAlpha,
    GraphicColor,
    Value,
    ShakeScale,
    Sequence
  };
  enum class Space : std::uint8_t { World, Local, Anchored };

  std::uint32_t slot = 0;
  Property property = Property::Value;
  Space space = Space::Anchored;
  std::uint8_t axes = 0b111;  // x, y, z bits of position and scale tweens
  bool bound = false;         // ends when `target` is gone
  NodeRef target;
  Component* component = nullptr;  // the group or graphic, owned by the target
  TweenData* parent = nullptr;     // the sequence it was added to

  double duration = 0;  // one loop, without the delay
  double delay = 0;
  int loops = 1;  // negative: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool autoKill = true;
  Motion motion = Motion::Mechanic;
  CanvasGroup* fadeGroup = nullptr;  // calm windows: the group that fades instead

  double position = 0;    // time since play began, delay included
  double owed = 0;        // time not stepped yet (unseen, or a decoration between its steps)
  std::int64_t loop = 0;  // the loop the head is in
  double head = 0;        // position on one loop's timeline
  bool started = false;   // start values taken
  bool fresh = true;      // sequences: callbacks at time 0 are still due
  bool playing = true;
  bool complete = false;
  bool killed = false;
  // Bumped by kill, rewind and restart; a callback that changes it ends the
  // pass that called it.
  std::uint32_t epoch = 0;

  float from[4]{}, to[4]{};
  std::function<void()> onComplete, onStepComplete;
  std::function<void(float)> setter;
  std::vector<Vec2> shake;  // offsets of a shake's path; first and last are zero

  std::vector<SequenceStep> steps;  // sorted by start, stable
  double lastStart = 0;             // where Join places the next tween
};

}  // namespace platform::tween
