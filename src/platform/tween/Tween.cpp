/*
 * Looks up the tween's data from slot and generation on each call, so a handle whose tween was
 * freed gets null and the call does nothing. Setters write into the data directly, while kill,
 * rewind and restart are passed to the manager, and only for a tween outside any sequence.
 */
#include "platform/tween/Tween.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/tween/TweenData.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {

TweenData* Tween::data() const { return manager_ ? manager_->Resolve(slot_, generation_) : nullptr; }

bool Tween::IsActive() const {
  TweenData* t = data();
  // Only the outermost sequence gets marked as killed, so its flag speaks for the tweens inside.
  return t && !TweenManager::Root(*t).killed;
}

bool Tween::IsComplete() const {
  TweenData* t = data();
  return t && t->complete;
}

namespace {
// Timing of a tween in a sequence is fixed once it is placed.
bool Placed(const TweenData& t, const char* what) {
  // The sequence's duration already includes this tween's length, so a new delay or loop count
  // would no longer fit it.
  if (!t.parent) return false;
  Log::Warn(std::string("Tween: ") + what + " of a tween inside a sequence cannot change");
  return true;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (TweenData* t = data(); t && t->property != TweenData::Property::Sequence) t->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // The comparison also turns a NaN delay into 0.
  if (TweenData* t = data(); t && !Placed(*t, "the delay")) t->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenData* t = data(); t && !Placed(*t, "the loops")) {
    t->loops = count == 0 ? 1 : count;
    t->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (TweenData* t = data()) t->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenData* t = data()) t->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetDecorative() {
  // Replaces the motion taken over at creation, such as a window's opening move.
  if (TweenData* t = data()) t->motion = Motion::Decorative;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenData* t = data()) t->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (TweenData* t = data()) t->onStepComplete = std::move(callback);
  return *this;
}

namespace {
// Control goes through the sequence that owns a tween.
TweenData* Controllable(TweenData* t, const char* what) {
  // A killed tween can still be looked up until the manager frees it, so the flag is tested too.
  if (!t || t->killed) return nullptr;
  if (t->parent) {
    Log::Warn(std::string("Tween: cannot ") + what + " a tween inside a sequence; use the sequence");
    return nullptr;
  }
  return t;
}
}  // namespace

void Tween::Kill(bool complete) {
  if (TweenData* t = Controllable(data(), "kill")) manager_->KillData(*t, complete);
}

void Tween::Rewind() {
  if (TweenData* t = Controllable(data(), "rewind")) manager_->RewindData(*t, false);
}

void Tween::Restart() {
  if (TweenData* t = Controllable(data(), "restart")) manager_->RewindData(*t, true);
}

Wait Tween::WaitForCompletion() const {
  // The condition holds its own copy of the handle, so this one may go away first. Both tests are
  // needed: a killed tween may not be complete, and one kept with auto-kill off stays active after
  // completing.
  Tween self = *this;
  return Until([self] { return !self.IsActive() || self.IsComplete(); });
}

}  // namespace platform::tween
