/*
 * Lays out a sequence's timeline: each call first checks that the layout may still change, then
 * adds a tween, a callback or empty time and returns the same handle for chaining. Tweens are
 * placed by the manager, which also moves duration and lastStart; intervals and callbacks edit the
 * data here. On a stale handle the calls do nothing and log nothing.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/tween/TweenData.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {

namespace {
// Its layout is fixed once it plays or sits in another sequence.
TweenData* Building(TweenData* s) {
  if (s && (s->started || s->parent)) {
    Log::Error("Sequence: cannot change a sequence that has started or sits in another sequence");
    return nullptr;
  }
  return s;
}
}  // namespace

Sequence& Sequence::Append(Tween tween) {
  if (TweenData* s = Building(data())) manager_->AddToSequence(*s, tween, s->duration);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  // Intervals and callbacks leave lastStart alone, so a Join after them still lines up with the
  // last tween placed.
  if (TweenData* s = Building(data())) manager_->AddToSequence(*s, tween, s->lastStart);
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  if (TweenData* s = Building(data())) manager_->AddToSequence(*s, tween, at);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenData* s = Building(data()); s && seconds > 0) s->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (TweenData* s = Building(data())) InsertCallback(float(s->duration), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  TweenData* s = Building(data());
  if (!s || !callback) return *this;
  const double start = at > 0 ? at : 0;
  // upper_bound lands behind entries with the same start, so steps due at one time run in the
  // order they were added.
  auto it = std::upper_bound(s->steps.begin(), s->steps.end(), start,
                             [](double t, const SequenceStep& e) { return t < e.start; });
  s->steps.insert(it, SequenceStep{start, nullptr, std::move(callback)});
  s->duration = std::max(s->duration, start);
  return *this;
}

}  // namespace platform::tween
