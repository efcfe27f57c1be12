#pragma once
// A timeline of tweens and callbacks that plays, loops, pauses and ends as
// one tween. Build it before it first updates (the frame it is made in):
// Append places a tween after everything so far, Join alongside the last one
// placed, Insert at a time; intervals add empty time. A tween can be in one
// sequence only and must not have started; the sequence owns it from then on
// (its own handle reports it but cannot kill or rewind it). A sequence ends
// silently as soon as the node of any tween in it is gone.
#include <functional>

#include "platform/tween/Tween.h"

namespace platform::tween {

class Sequence : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  friend class TweenManager;
  Sequence(TweenManager* manager, std::uint32_t slot, std::uint32_t generation) : Tween(manager, slot, generation) {}
};

}  // namespace platform::tween
