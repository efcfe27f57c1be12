/*
 * Keeps every tween and sequence in a slot, moves them on each frame and writes their values to
 * nodes, groups, graphics or setters. Update picks the root tweens that are due and gives each to
 * Goto, which turns a time into a loop and a head on that loop; MoveHead then applies the value
 * or, for a sequence, walks its steps and calls Goto on the children. A kill only marks the
 * record, and Sweep frees it after the pass, so references held while callbacks run stay valid. A
 * callback may kill or rewind the tween that called it, so the functions of a pass return false
 * once that happens and their callers must stop at once.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"

namespace platform::tween {

namespace {
// Sums of float frame times miss round numbers by a hair; within a
// microsecond of a loop's end counts as there, so no frame is lost.
constexpr double kTimeSlack = 1e-6;

constexpr std::uint8_t kX = 1, kY = 2, kZ = 4;

// NaN fails the comparison too, so negative, infinite and NaN lengths all become 0, and such a
// tween reaches its end at its first step.
double ValidDuration(float seconds) {
  if (seconds >= 0 && std::isfinite(seconds)) return seconds;
  Log::Warn("Tween duration " + std::to_string(seconds) + " is not valid; using 0");
  return 0;
}

// Shortest signed turn from one angle to another, in (-180, 180].
float Turn(float from, float to) {
  // fmod leaves d strictly between -360 and 360, so one correction is enough. From 350 to 10 gives
  // -340, then 20; a half turn is always +180.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

void Report(const char* what) { Log::Error(std::string("Tween callback failed: ") + what); }

// Decorative moves in calm motion go this part of the way.
constexpr float kCalmReach = 0.5f;

// The same path and end without the overshoot.
Ease Gentle(Ease ease) {
  switch (ease) {
    case Ease::InBack:
      return Ease::InCubic;
    case Ease::OutBack:
      return Ease::OutCubic;
    case Ease::InOutBack:
      return Ease::InOutCubic;
    default:
      return ease;
  }
}

// The node's own group counts before those of its ancestors. Null when there is none, and then a
// window's move plays as a move even in calm motion.
CanvasGroup* NearestGroup(Node* node) {
  for (; node; node = node->parent())
    if (CanvasGroup* group = node->Get<CanvasGroup>()) return group;
  return nullptr;
}
}  // namespace

// While this object lives, Create stamps new tweens with its motion. The destructor puts the
// previous motion back, so scopes can nest but must end in reverse order.
TweenManager::WindowMotion::WindowMotion(TweenManager& tweens, bool opening)
    : tweens_(tweens), previous_(tweens.newMotion_) {
  tweens.newMotion_ = opening ? Motion::Opening : Motion::Closing;
}

TweenManager::WindowMotion::~WindowMotion() { tweens_.newMotion_ = previous_; }

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// --- creation -------------------------------------------------------------

Tween TweenManager::Create(TweenData::Property property, Node* node, double duration) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = std::uint32_t(slots_.size());
    slots_.emplace_back();
    // Every slot can be on the free list at most once, so with this room Free never has to
    // allocate.
    free_.reserve(slots_.capacity());
  }
  // Held by pointer so that a TweenData& stays valid when a callback makes tweens and slots_
  // grows.
  auto data = std::make_unique<TweenData>();
  data->slot = slot;
  data->property = property;
  data->duration = duration;
  data->motion = newMotion_;
  if (node) {
    data->bound = true;
    data->target = node->ref();
  }
  slots_[slot].data = std::move(data);
  active_.push_back(slot);
  // The handle carries the slot's current generation; Free raises it, so a handle to an earlier
  // tween in this slot no longer resolves.
  return Tween(this, slot, slots_[slot].generation);
}

// Only the end is stored here. Startup reads the start when the delay is over, so the move sets
// out from wherever the node is then.
Tween TweenManager::CreatePosition(Node& node, TweenData::Space space, std::uint8_t axes, Vec2 to, float duration) {
  Tween t = Create(TweenData::Property::Position, &node, ValidDuration(duration));
  TweenData& d = *t.data();
  d.space = space;
  d.axes = axes;
  d.to[0] = to.x;
  d.to[1] = to.y;
  return t;
}

Tween TweenManager::CreateScale(Node& node, std::uint8_t axes, Vec3 to, float duration) {
  Tween t = Create(TweenData::Property::Scale, &node, ValidDuration(duration));
  TweenData& d = *t.data();
  d.axes = axes;
  d.to[0] = to.x;
  d.to[1] = to.y;
  d.to[2] = to.z;
  return t;
}

using Space = TweenData::Space;
Tween TweenManager::Move(Node& n, Vec2 p, float d) { return CreatePosition(n, Space::World, kX | kY, p, d); }
// The 0 for the other axis is never applied: Apply writes only the axes in the mask, so an x move
// and a y move can run on one node together.
Tween TweenManager::MoveX(Node& n, float x, float d) { return CreatePosition(n, Space::World, kX, {x, 0}, d); }
Tween TweenManager::MoveY(Node& n, float y, float d) { return CreatePosition(n, Space::World, kY, {0, y}, d); }
Tween TweenManager::LocalMove(Node& n, Vec2 p, float d) { return CreatePosition(n, Space::Local, kX | kY, p, d); }
Tween TweenManager::LocalMoveX(Node& n, float x, float d) { return CreatePosition(n, Space::Local, kX, {x, 0}, d); }
Tween TweenManager::LocalMoveY(Node& n, float y, float d) { return CreatePosition(n, Space::Local, kY, {0, y}, d); }
Tween TweenManager::AnchorPos(Node& n, Vec2 p, float d) { return CreatePosition(n, Space::Anchored, kX | kY, p, d); }
Tween TweenManager::AnchorPosX(Node& n, float x, float d) { return CreatePosition(n, Space::Anchored, kX, {x, 0}, d); }
Tween TweenManager::AnchorPosY(Node& n, float y, float d) { return CreatePosition(n, Space::Anchored, kY, {0, y}, d); }
Tween TweenManager::Scale(Node& n, Vec3 s, float d) { return CreateScale(n, kX | kY | kZ, s, d); }
Tween TweenManager::Scale(Node& n, float s, float d) { return CreateScale(n, kX | kY | kZ, {s, s, s}, d); }
Tween TweenManager::ScaleX(Node& n, float x, float d) { return CreateScale(n, kX, {x, 0, 0}, d); }
Tween TweenManager::ScaleY(Node& n, float y, float d) { return CreateScale(n, kY, {0, y, 0}, d); }

// The angle is absolute; Startup turns it into the shortest way round from the node's rotation.
Tween TweenManager::Rotate(Node& node, float degrees, float duration) {
  Tween t = Create(TweenData::Property::Rotation, &node, ValidDuration(duration));
  t.data()->to[0] = degrees;
  return t;
}

Tween TweenManager::Fade(CanvasGroup& group, float alpha, float duration) {
  Tween t = Create(TweenData::Property::GroupAlpha, &group.node(), ValidDuration(duration));
  // A raw pointer, so it may be used only after the target is found to exist, as Startup and Apply
  // do.
  t.data()->component = &group;
  t.data()->to[0] = alpha;
  return t;
}

Tween TweenManager::Fade(ui::Graphic& graphic, float alpha, float duration) {
  Tween t = Create(TweenData::Property::GraphicAlpha, &graphic.node(), ValidDuration(duration));
  t.data()->component = &graphic;
  t.data()->to[0] = alpha;
  return t;
}

Tween TweenManager::ColorTo(ui::Graphic& graphic, Color color, float duration) {
  Tween t = Create(TweenData::Property::GraphicColor, &graphic.node(), ValidDuration(duration));
  TweenData& d = *t.data();
  d.component = &graphic;
  d.to[0] = color.r;
  d.to[1] = color.g;
  d.to[2] = color.b;
  d.to[3] = color.a;
  return t;
}

// Without a node this tween never counts as gone or unseen. Its start comes from the caller, so
// Startup has nothing to read.
Tween TweenManager::Value(float from, float to, float duration, std::function<void(float)> setter) {
  Tween t = Create(TweenData::Property::Value, nullptr, ValidDuration(duration));
  TweenData& d = *t.data();
  d.from[0] = from;
  d.to[0] = to;
  d.setter = std::move(setter);
  return t;
}

Tween TweenManager::Value(Node& node, float from, float to, float duration, std::function<void(float)> setter) {
  Tween t = Value(from, to, duration, std::move(setter));
  t.data()->bound = true;
  t.data()->target = node.ref();
  return t;
}

// Builds the whole path up front: vibrato is swings per second, and Apply later walks from point
// to point. With duration 0.5, vibrato 10, strength 1 and fadeOut there are 5 swings over 6
// points, the inner four at distances 1, 0.8, 0.6 and 0.4.
Tween TweenManager::ShakeScale(Node& node, float duration, float strength, int vibrato, float randomness,
                               bool fadeOut) {
  Tween t = Create(TweenData::Property::ShakeScale, &node, ValidDuration(duration));
  TweenData& d = *t.data();
  d.ease = Ease::Linear;  // each swing runs straight; the path is the shape
  // Two swings are the least that leave a point between the zero ends; with fewer nothing would
  // move.
  const int swings = std::max(2, int(float(std::max(vibrato, 0)) * float(d.duration)));
  const float decay = fadeOut ? strength / float(swings) : 0;
  // Randomness must not be negative, as the distribution needs its lower bound first. At 0 the
  // swings stay on one line.
  std::uniform_real_distribution<float> anyAngle(0, 360), spread(-randomness, randomness);
  float angle = anyAngle(random_);
  float magnitude = strength;
  d.shake.reserve(swings + 1);
  d.shake.push_back({});
  for (int i = 1; i < swings; ++i) {
    if (i > 1) angle += 180 + spread(random_);  // roughly back the other way
    float radians = angle * std::numbers::pi_v<float> / 180;
    d.shake.push_back(Vec2{std::cos(radians), std::sin(radians)} * magnitude);
    magnitude -= decay;
  }
  d.shake.push_back({});
  return t;
}

Sequence TweenManager::NewSequence() {
  // The length starts at 0 and grows as AddToSequence places steps.
  Tween t = Create(TweenData::Property::Sequence, nullptr, 0);
  t.data()->ease = Ease::Linear;
  return Sequence(this, t.slot_, t.generation_);
}

// Takes the child's length, delay and loops included, as it stands now. Times before 0 are moved
// to 0.
void TweenManager::AddToSequence(TweenData& s, Tween child, double at) {
  TweenData* c = child.manager_ == this ? child.data() : nullptr;
  // A started child has already taken its start values, and one with a parent would be driven
  // twice. A sequence that was its own parent would keep Root climbing forever.
  if (!c || c == &s || c->started || c->parent || c->killed || c->position > 0) {
    Log::Error("Sequence: can only add a tween that exists, has not started and is in no other sequence");
    return;
  }
  // Length is infinite for an endless tween, which would leave the sequence without an end.
  if (c->loops < 0) {
    Log::Warn("Sequence: a tween looping forever plays once inside a sequence");
    c->loops = 1;
  }
  c->parent = &s;
  SequenceStep step;
  step.start = std::max(0.0, at);
  step.tween = c;
  // upper_bound lands behind equal start times, so steps placed at the same time play in the order
  // they were added.
  auto it = std::upper_bound(s.steps.begin(), s.steps.end(), step.start,
                             [](double t, const SequenceStep& e) { return t < e.start; });
  s.steps.insert(it, std::move(step));
  s.lastStart = std::max(0.0, at);
  // A short tween joined to a long one must not shorten the sequence. A child at 0.5 with delay
  // 0.2 and two loops of 1 second stretches it to at least 2.7.
  s.duration = std::max(s.duration, s.lastStart + Length(*c));
}

// --- lookup ---------------------------------------------------------------

TweenData* TweenManager::Resolve(std::uint32_t slot, std::uint32_t generation) const {
  // A differing generation means that the slot was freed since the handle was made, and may hold
  // another tween by now.
  if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
  return slots_[slot].data.get();
}

TweenData& TweenManager::Root(TweenData& t) {
  TweenData* r = &t;
  while (r->parent) r = r->parent;
  return *r;
}

// An unbound value tween counts as alive, and so does a sequence that holds only callbacks.
bool TweenManager::Alive(const TweenData& t) {
  if (t.property != TweenData::Property::Sequence) return !t.bound || t.target.get();
  for (const SequenceStep& step : t.steps)
    if (step.tween && !Alive(*step.tween)) return false;
  return true;
}

bool TweenManager::Targets(const TweenData& t, const Node& node) {
  if (t.property != TweenData::Property::Sequence) return t.bound && t.target.get() == &node;
  for (const SequenceStep& step : t.steps)
    if (step.tween && Targets(*step.tween, node)) return true;
  return false;
}

// The delay counts once, not per loop, and 0 loops count as 1.
double TweenManager::Length(const TweenData& t) {
  if (t.loops < 0) return std::numeric_limits<double>::infinity();
  return t.delay + t.duration * std::max(t.loops, 1);
}

// --- playing --------------------------------------------------------------

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  sinceInput_ += std::max(0.0f, unscaledDelta);
  sinceDecoration_ += std::max(0.0f, unscaledDelta);
  // One clock serves all paced tweens, so they step in the same frame.
  const bool decorationsStep = sinceDecoration_ + kTimeSlack >= 1 / kDecorationRate;
  if (decorationsStep) sinceDecoration_ = 0;
  // Tweens made by callbacks during this pass wait for the next one.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Looked up anew each round, since a callback that makes tweens can move the storage of both
    // vectors.
    TweenData& t = *slots_[active_[i]].data;
    if (t.killed || t.parent) continue;
    if (!Alive(t)) {
      t.killed = true;  // silently: its node is gone
      continue;
    }
    // Catches one that finished while it was to be kept and had auto-kill turned on since.
    if (t.complete && t.autoKill) t.killed = true;
    // HeldStill may rewind the tween, so it is asked last, when the tween is known to be playing
    // and unfinished.
    if (!t.playing || t.complete || HeldStill(t)) continue;
    const bool unseen = Unseen(t);
    // Unseen, a decoration waits where it is; anything else keeps its time
    // and moves once seen again, or when it ends.
    if (unseen && Decoration(t)) continue;
    t.owed += std::max(0.0f, t.unscaled ? unscaledDelta : scaledDelta);
    // The end may not wait until the node is seen, because callbacks hang on it. An endless tween
    // has infinite length, so it just goes on collecting time.
    if (unseen && !(t.position + t.owed + kTimeSlack >= Length(t))) continue;
    // The time stays in owed until the next beat, so pacing makes the steps coarser but not the
    // motion slower.
    if (Paced(t) && !decorationsStep) continue;
    const double dt = std::exchange(t.owed, 0.0);
    // The first step goes through even with no time passed, so that start values are taken and a
    // sequence's steps at time 0 run.
    if (dt == 0 && t.started) continue;
    // False means a callback killed or rewound the tween; its new state must be left alone.
    if (!Goto(t, t.position + dt, true, Pass{&t, t.epoch})) continue;
    if (t.complete && t.autoKill) t.killed = true;
  }
  Sweep();
}

// Rewinds only once, as position is 0 afterwards. It keeps playing set, so the tween starts over
// when it is no longer held.
bool TweenManager::HeldStill(TweenData& t) {
  if (!Holds(t)) return false;
  if (t.position > 0) RewindData(t, true);
  t.owed = 0;
  return true;
}

bool TweenManager::Unseen(const TweenData& t) {
  using P = TweenData::Property;
  // A callback step may do anything, so one is enough to keep the whole sequence from counting as
  // unseen. So is one visible tween.
  if (t.property == P::Sequence) {
    for (const SequenceStep& step : t.steps)
      if (!step.tween || !Unseen(*step.tween)) return false;
    return !t.steps.empty();
  }
  const Node* node = t.target.get();
  if (!node) return false;
  // A setter may change anything, anywhere; a decoration's only its node.
  const TweenData* root = &t;
  while (root->parent) root = root->parent;
  if (t.property == P::Value && root->motion != Motion::Decorative) return false;
  using enum TweenData::Property;
  const Change change = t.property == Position                                                           ? Change::Place
                        : t.property == Scale || t.property == Rotation || t.property == ShakeScale || t.property == Value ? Change::Turn
                                                                                                             : Change::Look;
  return node->scene().visibility().Hidden(*node, change);
}

// Position counts from the start of the delay. With delay 0.5, duration 2 and yoyo, position 3
// gives q = 2.5, loop k = 1 and local = 0.5; loop 1 runs backwards, so the head goes to 1.5.
// Coming from loop 0, the head first goes to 2 and onStepComplete runs.
bool TweenManager::Goto(TweenData& t, double position, bool fire, const Pass& pass) {
  t.position = position;
  double q = position - t.delay;
  if (q < 0) {
    // Once started, being moved back into the delay, as a sequence can do, means standing at the
    // start.
    if (!t.started) return true;  // still in its delay
    q = 0;
  }
  // Start values are taken only now, so in a sequence a tween sets out from where the steps before
  // it left the node.
  if (!t.started) {
    t.started = true;
    Startup(t);
  }
  const double d = t.duration;
  // An endless loop of no length would divide by zero below. A finite one is always at its end and
  // never gets there.
  if (t.loops < 0 && d <= 0) {
    Log::Warn("Tween with no length cannot loop forever; it plays once");
    t.loops = 1;
  }
  const bool yoyo = t.loopType == LoopType::Yoyo;
  const bool atEnd = t.loops >= 0 && q + kTimeSlack >= d * std::max(t.loops, 1);
  std::int64_t k;
  double local;
  if (atEnd) {
    // The end belongs to the last loop, not to one after it: with three loops of 1 second, q = 3
    // gives k = 2 and local = 1.
    k = std::max(t.loops, 1) - 1;
    local = d;
  } else {
    k = std::int64_t(std::floor((q + kTimeSlack) / d));
    // The slack can pick a loop that begins a hair after q, which would make this negative.
    local = std::max(0.0, q - double(k) * d);
  }
  auto odd = [](std::int64_t n) { return (n & 1) != 0; };
  // A restarting sequence puts its steps back before the next loop; a single
  // tween just carries on from its new head.
  const bool rewinds = !yoyo && t.property == TweenData::Property::Sequence;
  // Loops passed forward: finish each, then turn round or start again.
  while (t.loop < k) {
    // A long frame may pass several loops. Each is played to its end, so no step or callback in it
    // is skipped.
    if (!MoveHead(t, yoyo && odd(t.loop) ? 0 : d, fire, pass)) return false;
    ++t.loop;
    if (fire && !Fire(t.onStepComplete, pass)) return false;
    // Done without callbacks. It also makes the steps at time 0 due again for the next loop.
    if (rewinds && !MoveHead(t, 0, false, pass)) return false;
  }
  // Backwards, only inside a sequence that plays in reverse.
  while (t.loop > k) {
    // Going back, a loop is left where it began: at 0, or at d for the odd loops of a yoyo.
    if (!MoveHead(t, yoyo && odd(t.loop) ? d : 0, false, pass)) return false;
    --t.loop;
    if (rewinds && !MoveHead(t, d, false, pass)) return false;
  }
  if (!MoveHead(t, yoyo && odd(k) ? d - local : local, fire, pass)) return false;
  // A tween moved back from its end can complete again when its sequence next plays forward.
  if (!atEnd) {
    t.complete = false;
  } else if (!t.complete) {
    // Set before the callbacks, so one that kills the tween with `complete` does not complete it a
    // second time.
    t.complete = true;
    if (fire && (!Fire(t.onStepComplete, pass) || !Fire(t.onComplete, pass))) return false;
  }
  return true;
}

bool TweenManager::MoveHead(TweenData& t, double head, bool fire, const Pass& pass) {
  if (t.property == TweenData::Property::Sequence) return MoveSequenceHead(t, head, fire, pass);
  t.head = head;
  // With no length there is no ratio to take, and the tween stands at its end values.
  Apply(t, t.duration > 0 ? head / t.duration : 1.0);
  return true;
}

// Moves every step that the head passes or enters, each clamped to its own span. Going from 0.2 to
// 1.0, a step at 0.5 of length 0.3 gets its full 0.3 and so completes, though no frame fell inside
// it.
bool TweenManager::MoveSequenceHead(TweenData& s, double to, bool fire, const Pass& pass) {
  const double from = s.head;
  const bool fresh = s.fresh;
  s.head = to;
  s.fresh = false;
  const std::size_t n = s.steps.size();
  // A fresh sequence also runs when the head stays at 0, or steps placed at time 0 would be
  // missed.
  if (to > from || (fresh && to >= from)) {
    for (std::size_t i = 0; i < n; ++i) {
      SequenceStep& step = s.steps[i];
      const double end = step.start + (step.tween ? Length(*step.tween) : 0);
      // A step that ended exactly at `from` was handled by the previous move and must not run
      // twice. In a fresh sequence there was no such move.
      if (step.start > to || end < from || (end == from && !fresh)) continue;
      if (step.tween) {
        if (!Goto(*step.tween, std::clamp(to - step.start, 0.0, end - step.start), fire, pass)) return false;
      } else if (fire && !Fire(step.callback, pass)) {
        return false;
      }
    }
  } else if (to < from) {
    // Last step first, so when two steps change the same property, the earlier one has the final
    // word and leaves its start value. Steps the head had not yet entered are left alone.
    for (std::size_t i = n; i-- > 0;) {
      SequenceStep& step = s.steps[i];
      const double end = step.start + (step.tween ? Length(*step.tween) : 0);
      if (end < to || step.start >= from) continue;
      if (step.tween) {
        if (!Goto(*step.tween, std::clamp(to - step.start, 0.0, end - step.start), fire, pass)) return false;
      } else if (fire && !Fire(step.callback, pass)) {
        return false;
      }
    }
    // Put back to the start without playing: what sits at time 0 is due again.
    if (!fire && to <= 0) s.fresh = true;
  }
  return true;
}

bool TweenManager::Fire(std::function<void()>& callback, const Pass& pass) {
  if (callback) {
    // Moved out while it runs, so it may replace itself safely.
    std::function<void()> running = std::move(callback);
    // An exception is logged and goes no further, so the other tweens still get their step.
    try {
      running();
    } catch (const std::exception& e) {
      Report(e.what());
    } catch (...) {
      Report("unknown error");
    }
    // Put back for the next loop, unless the callback set a new one while it ran.
    if (!callback) callback = std::move(running);
  }
  return !pass.Disturbed();
}

void TweenManager::Startup(TweenData& t) {
  using P = TweenData::Property;
  Node* node = t.target.get();
  if (t.property == P::Sequence || t.property == P::Value || !node) return;
  // Looked up even when calm motion is off, because Apply reads calm_ anew at each step.
  if (t.motion == Motion::Opening || t.motion == Motion::Closing) t.fadeGroup = NearestGroup(node);
  RectTransform& rect = node->rect();
  switch (t.property) {
    case P::Position: {
      Vec2 p = t.space == Space::World   ? rect.worldPosition()
               : t.space == Space::Local ? rect.localPosition()
                                         : rect.anchoredPosition();
      t.from[0] = p.x;
      t.from[1] = p.y;
      break;
    }
    case P::Scale:
    case P::ShakeScale: {
      Vec3 s = rect.localScale();
      t.from[0] = s.x;
      t.from[1] = s.y;
      t.from[2] = s.z;
      break;
    }
    case P::Rotation:
      t.from[0] = rect.rotation();
      // The end may leave the 0 to 360 range: from 350 to 10 it becomes 370, so the blend turns 20
      // degrees forward instead of 340 back.
      t.to[0] = t.from[0] + Turn(t.from[0], t.to[0]);
      break;
    case P::GroupAlpha:
      t.from[0] = static_cast<CanvasGroup*>(t.component)->alpha;
      break;
    case P::GraphicAlpha:
      t.from[0] = static_cast<ui::Graphic*>(t.component)->alpha();
      break;
    case P::GraphicColor: {
      Color c = static_cast<ui::Graphic*>(t.component)->color();
      t.from[0] = c.r;
      t.from[1] = c.g;
      t.from[2] = c.b;
      t.from[3] = c.a;
      break;
    }
    default:
      break;
  }
}

void TweenManager::Apply(TweenData& t, double progress) const {
  using P = TweenData::Property;
  float e = EaseValue(calm_ ? Gentle(t.ease) : t.ease, float(progress));
  if (calm_) {
    // The motion of the outermost sequence decides for all the tweens in it.
    const TweenData& root = Root(t);
    const bool moves = t.property == P::Position || t.property == P::Scale || t.property == P::Rotation ||
                       t.property == P::ShakeScale;
    if (root.motion == Motion::Decorative) {
      // Every value is blended only half as far: a scale from 1 to 2 ends at 1.5.
      e *= kCalmReach;
    } else if (moves && t.fadeGroup && root.loops >= 0 &&
               (root.motion == Motion::Opening || root.motion == Motion::Closing)) {
      // The window stands where its move ends and fades in or out instead.
      const float p = std::clamp(float(progress), 0.0f, 1.0f);
      // Uses plain progress, without the ease: a quarter of the way in, an opening group is at
      // 0.25 and a closing one at 0.75.
      t.fadeGroup->alpha = root.motion == Motion::Opening ? p : 1 - p;
      e = 1;
    }
  }
  auto at = [&](int i) { return Lerp(t.from[i], t.to[i], e); };
  if (t.property == P::Value) {
    if (!t.setter) return;
    try {
      t.setter(at(0));
    } catch (const std::exception& ex) {
      Report(ex.what());
    } catch (...) {
      Report("unknown error");
    }
    return;
  }
  Node* node = t.target.get();
  // A callback earlier in the same pass may have removed the node.
  if (!node) return;
  RectTransform& rect = node->rect();
  switch (t.property) {
    case P::Position: {
      Vec2 p;
      // An axis outside the mask is written back as it is now, which keeps changes made to it by
      // others.
      if (t.axes != (kX | kY))
        p = t.space == Space::World   ? rect.worldPosition()
            : t.space == Space::Local ? rect.localPosition()
                                      : rect.anchoredPosition();
      if (t.axes & kX) p.x = at(0);
      if (t.axes & kY) p.y = at(1);
      if (t.space == Space::World)
        rect.SetWorldPosition(p);
      else if (t.space == Space::Local)
        rect.SetLocalPosition(p);
      else
        rect.SetAnchoredPosition(p);
      break;
    }
    case P::Scale: {
      Vec3 s = rect.localScale();
      if (t.axes & kX) s.x = at(0);
      if (t.axes & kY) s.y = at(1);
      if (t.axes & kZ) s.z = at(2);
      rect.SetLocalScale(s);
      break;
    }
    case P::ShakeScale: {
      const std::size_t swings = t.shake.size() - 1;
      const double x = std::clamp(double(e), 0.0, 1.0) * double(swings);
      // With 5 swings, e = 0.5 gives x = 2.5, halfway from point 2 to point 3. At e = 1 the limit
      // keeps i at 4, so i + 1 is still the last point.
      const std::size_t i = std::min(std::size_t(x), swings - 1);
      Vec2 offset = Lerp(t.shake[i], t.shake[i + 1], float(x - double(i)));
      rect.SetLocalScale(Vec3{t.from[0] + offset.x, t.from[1] + offset.y, t.from[2]});
      break;
    }
    case P::Rotation:
      rect.SetRotation(at(0));
      break;
    case P::GroupAlpha:
      static_cast<CanvasGroup*>(t.component)->alpha = at(0);
      break;
    case P::GraphicAlpha:
      static_cast<ui::Graphic*>(t.component)->SetAlpha(at(0));
      break;
    case P::GraphicColor:
      static_cast<ui::Graphic*>(t.component)->SetColor(Color{at(0), at(1), at(2), at(3)});
      break;
    default:
      break;
  }
}

// --- control --------------------------------------------------------------

void TweenManager::KillData(TweenData& t, bool complete) {
  if (t.killed) return;
  // Callbacks must not run for a node that is gone, nor a second time for a finished tween.
  if (complete && !t.complete && Alive(t)) CompleteNow(t);
  t.killed = true;
  ++t.epoch;
}

void TweenManager::CompleteNow(TweenData& t) {
  const Pass pass{&t, t.epoch};
  if (t.loops >= 0) {
    Goto(t, Length(t), true, pass);
    return;
  }
  // Forever: finish the loop it is in.
  if (!t.started) {
    // It may still be in its delay, with no start values to move from.
    t.started = true;
    Startup(t);
  }
  const bool backwards = t.loopType == LoopType::Yoyo && (t.loop & 1) != 0;
  if (!MoveHead(t, backwards ? 0 : t.duration, true, pass)) return;
  t.complete = true;
  if (Fire(t.onStepComplete, pass)) Fire(t.onComplete, pass);
}

// The epoch goes up first, so a pass whose callback led here stops. The started flag stays set, so
// a replay uses the first start values rather than reading the node again.
void TweenManager::RewindData(TweenData& t, bool play) {
  ++t.epoch;
  if (t.started) {
    if (t.property == TweenData::Property::Sequence)
      MoveSequenceHead(t, 0, false, Pass{&t, t.epoch});
    else
      Apply(t, 0);
  }
  t.position = 0;
  t.loop = 0;
  t.head = 0;
  t.fresh = true;
  t.complete = false;
  t.playing = play;
  if (!play && t.autoKill) t.killed = true;
}

// Tweens that callbacks start meanwhile are not counted in.
int TweenManager::Kill(const Node& node, bool complete) {
  int n = 0;
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenData& t = *slots_[active_[i]].data;
    // A sequence matches when any tween in it moves the node; it then ends as a whole and counts
    // once.
    if (t.killed || t.parent || !Targets(t, node)) continue;
    KillData(t, complete);
    ++n;
  }
  return n;
}

int TweenManager::Rewind(const Node& node) {
  int n = 0;
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenData& t = *slots_[active_[i]].data;
    if (t.killed || t.parent || !Targets(t, node)) continue;
    RewindData(t, false);
    ++n;
  }
  return n;
}

// Gives the real seconds until a tween next needs a frame: 0 while one is moving, infinity when
// none is waiting.
double TweenManager::SecondsToNextStep(float timeScale) const {
  constexpr double never = std::numeric_limits<double>::infinity();
  double soonest = never;
  for (std::uint32_t slot : active_) {
    const TweenData& t = *slots_[slot].data;
    if (t.killed || t.parent || !t.playing || t.complete || Holds(t)) continue;
    const double scale = t.unscaled ? 1.0 : timeScale;
    if (scale <= 0) continue;  // scaled time stands still
    // Time owed is already past.
    const double position = t.position + t.owed;
    if (Unseen(t)) {
      // An unseen tween needs a frame only for its end. Dividing by the scale turns tween time
      // into real time: 1 second left at scale 0.5 takes 2.
      if (!Decoration(t)) soonest = std::min(soonest, std::max(0.0, Length(t) - position) / scale);
      continue;
    }
    // The head does not yet include the time owed, so a sequence's gap is shortened by it.
    const double waiting = !t.started ? t.delay - position : t.property == TweenData::Property::Sequence ? SequenceGap(t) - t.owed : 0;
    double wall = std::max(0.0, waiting) / scale;
    // A paced tween cannot step before the next beat, however soon it is due.
    if (Paced(t)) wall = std::max(wall, 1 / kDecorationRate - sinceDecoration_);
    soonest = std::min(soonest, wall);
  }
  return soonest;
}

double TweenManager::SequenceGap(const TweenData& s) {
  // Played backwards the head runs the other way: no gap is worked out.
  if (s.loopType == LoopType::Yoyo) return 0;
  const double head = s.head;
  double soonest = s.duration - head;  // the loop's end
  for (const SequenceStep& step : s.steps) {
    const double end = step.start + (step.tween ? Length(*step.tween) : 0);
    // Within a running step there is no gap. Otherwise the gap lasts to the next start or the
    // loop's end: with the head at 1.2 and the next step at 2 it is 0.8.
    if (step.start <= head + kTimeSlack && head < end) return 0;
    if (step.start > head) soonest = std::min(soonest, step.start - head);
  }
  return soonest;
}

std::size_t TweenManager::activeCount() const {
  std::size_t n = 0;
  for (std::uint32_t slot : active_) {
    const TweenData& t = *slots_[slot].data;
    if (!t.killed && !t.parent) ++n;
  }
  return n;
}

// --- freeing --------------------------------------------------------------

void TweenManager::Sweep() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    std::uint32_t slot = active_[i];
    if (!slots_[slot].data) continue;  // freed with its sequence just now
    TweenData& t = *slots_[slot].data;
    if (t.parent) continue;  // driven by its sequence now
    if (t.killed) {
      Free(slot);
      continue;
    }
    active_[kept++] = slot;
  }
  active_.resize(kept);
}

void TweenManager::Free(std::uint32_t slot) {
  // Moved to a local so that the steps can still be read after the slot is given up. The children
  // go with their sequence, nested ones included.
  std::unique_ptr<TweenData> data = std::move(slots_[slot].data);
  ++slots_[slot].generation;
  free_.push_back(slot);
  for (SequenceStep& step : data->steps)
    if (step.tween) Free(step.tween->slot);
}

}  // namespace platform::tween
