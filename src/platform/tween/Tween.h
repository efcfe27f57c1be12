#pragma once
// The game's handle on a tween or sequence: small, copyable, and safe to use
// after the tween ended (it then reports inactive and every call does
// nothing). Setters chain and belong right after creation:
//   tweens.Scale(bg, {1, 1, 1}, 0.3f).SetEase(Ease::OutBack).OnComplete(f);
// A handle must not outlive its TweenManager, which the engine keeps for the
// whole run.
#include <cstdint>
#include <functional>

#include "platform/routine/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace platform::tween {

class TweenManager;
struct TweenData;

class Tween {
 public:
  Tween() = default;

  // Playing, paused, or finished and kept (auto-kill off).
  bool IsActive() const;
  bool IsComplete() const;

  // Eases shape single tweens; a sequence runs its timeline linearly.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // count < 0 loops forever; 0 counts as 1.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Runs on real time, through pauses of the game's time scale.
  Tween& SetUnscaled(bool unscaled = true);
  // On by default: a finished tween is freed. Off keeps it for Restart.
  Tween& SetAutoKill(bool autoKill);
  // Motion that only decorates its node (a shine, a pulse, a hint, a value
  // tween that only changes how its node looks): calm motion holds it still
  // when it loops forever and halves how far it goes otherwise; looping
  // forever it is a decoration (see TweenManager). Either way it steps at
  // the decoration rate.
  Tween& SetDecorative();
  Tween& OnComplete(std::function<void()> callback);
  // At the end of every loop, the last one included.
  Tween& OnStepComplete(std::function<void()> callback);

  // Ends the tween. With `complete` it first jumps to its end, running its
  // callbacks (a tween looping forever ends its current loop).
  void Kill(bool complete = false);
  // Puts the targets back at the start values and pauses. An auto-kill tween
  // has nothing left to do then, so it ends; others wait for Restart.
  void Rewind();
  // Plays again from the start, delay included.
  void Restart();

  // For a routine: `co_await tween.WaitForCompletion()` resumes once the
  // tween has completed or ended otherwise (checked at the routine step).
  Wait WaitForCompletion() const;

 protected:
  friend class TweenManager;
  Tween(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
      : manager_(manager), slot_(slot), generation_(generation) {}
  TweenData* data() const;

  TweenManager* manager_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace platform::tween
