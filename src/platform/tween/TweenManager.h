#pragma once
// Creates and runs every tween of the game. Node tweens go from wherever the
// node is when the tween starts (after its delay) to the given value; the
// default ease is OutQuad. Tweens hold their nodes weakly: a tween whose node
// is gone ends silently, without its completion callback. Tweens made during
// a frame first move at the next Update; their time is handed on exactly, so
// a long frame lands where the short ones would have.
//
// The engine calls Update once per frame, after the routines' frame step and
// before the end-of-frame routines. Running tweens allocate nothing per frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenData.h"

namespace platform {
class CanvasGroup;
class Node;
namespace ui {
class Graphic;
}
}  // namespace platform

namespace platform::tween {

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The pivot's position in world space, in the parent's space, or the
  // anchored position.
  Tween Move(Node& node, Vec2 world, float duration);
  Tween MoveX(Node& node, float x, float duration);
  Tween MoveY(Node& node, float y, float duration);
  Tween LocalMove(Node& node, Vec2 local, float duration);
  Tween LocalMoveX(Node& node, float x, float duration);
  Tween LocalMoveY(Node& node, float y, float duration);
  Tween AnchorPos(Node& node, Vec2 anchored, float duration);
  Tween AnchorPosX(Node& node, float x, float duration);
  Tween AnchorPosY(Node& node, float y, float duration);
  Tween Scale(Node& node, Vec3 scale, float duration);
  Tween Scale(Node& node, float uniform, float duration);
  Tween ScaleX(Node& node, float x, float duration);
  Tween ScaleY(Node& node, float y, float duration);
  // To a z rotation in degrees, the short way round.
  Tween Rotate(Node& node, float degrees, float duration);
  Tween Fade(CanvasGroup& group, float alpha, float duration);
  Tween Fade(ui::Graphic& graphic, float alpha, float duration);
  Tween ColorTo(ui::Graphic& graphic, Color color, float duration);
  // Calls `setter` with values from `from` to `to`; with a node, it ends
  // with the node. A null setter makes a plain timer.
  Tween Value(float from, float to, float duration, std::function<void(float)> setter);
  Tween Value(Node& node, float from, float to, float duration, std::function<void(float)> setter);
  // Shakes the x and y scale around its start value along a random path of
  // about vibrato × duration swings, each turning by up to `randomness`
  // degrees from straight back; with fadeOut the swings shrink to nothing.
  // It ends exactly at the start value.
  Tween ShakeScale(Node& node, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
  Sequence NewSequence();

  // Every top-level tween on the node (its transform, group or graphics, or
  // a sequence driving any of them); returns how many.
  int Kill(const Node& node, bool complete = false);
  int Rewind(const Node& node);

  void Update(float scaledDelta, float unscaledDelta);

  // Calm motion, for players who find motion hard to bear: see Motion.
  // Takes effect at the next frame, on tweens already running too.
  void SetCalm(bool calm) { calm_ = calm; }
  bool calm() const { return calm_; }

  // Decorative tweens step at most kDecorationRate times a second, all in
  // the same frames; mechanics keep the display's rate. Decorations (the
  // decorative ones that loop forever) also rest and hold still. After kRestSeconds of real time without input they
  // come to rest at their start, as in calm motion, until NoteInput.
  static constexpr double kDecorationRate = 15;
  static constexpr double kRestSeconds = 20;
  // A player's press, key or text: resting decorations move again.
  void NoteInput() { sinceInput_ = 0; }
  bool resting() const { return sinceInput_ >= kRestSeconds; }

  // While one lives, new tweens are a window's opening or closing move.
  class WindowMotion {
   public:
    WindowMotion(TweenManager& tweens, bool opening);
    ~WindowMotion();
    WindowMotion(const WindowMotion&) = delete;
    WindowMotion& operator=(const WindowMotion&) = delete;

   private:
    TweenManager& tweens_;
    Motion previous_;
  };

  // Top-level tweens alive (playing, paused or kept).
  std::size_t activeCount() const;
  // Wall seconds until a tween moves, at this time scale: 0 while one plays,
  // the shortest wait left while all wait (in a delay, a sequence between
  // its steps, or a decoration until its next step), infinity when none
  // will move. Tweens nobody can see (see Visibility) move when frames run
  // for other reasons; a finished one is due only at its end, a decoration
  // not at all (it waits where it is, unseen).
  double SecondsToNextStep(float timeScale) const;

 private:
  friend class Tween;
  friend class Sequence;
  // Callbacks check it to learn whether the pass that called them must stop.
  struct Pass {
    TweenData* root;
    std::uint32_t epoch;
    bool Disturbed() const { return root->killed || root->epoch != epoch; }
  };
  struct Slot {
    std::unique_ptr<TweenData> data;
    std::uint32_t generation = 1;
  };

  Tween Create(TweenData::Property property, Node* node, double duration);
  Tween CreatePosition(Node& node, TweenData::Space space, std::uint8_t axes, Vec2 to, float duration);
  Tween CreateScale(Node& node, std::uint8_t axes, Vec3 to, float duration);
  TweenData* Resolve(std::uint32_t slot, std::uint32_t generation) const;
  static TweenData& Root(TweenData& t);
  static bool Alive(const TweenData& t);
  static bool Targets(const TweenData& t, const Node& node);
  static double Length(const TweenData& t);  // delay and every loop
  // Time on a sequence's timeline until its next step begins or its loop ends.
  static double SequenceGap(const TweenData& s);

  bool Goto(TweenData& t, double position, bool fire, const Pass& pass);
  bool MoveHead(TweenData& t, double head, bool fire, const Pass& pass);
  bool MoveSequenceHead(TweenData& s, double to, bool fire, const Pass& pass);
  static bool Fire(std::function<void()>& callback, const Pass& pass);
  static void Startup(TweenData& t);
  void Apply(TweenData& t, double progress) const;
  // Calm motion and rest hold a decoration at its start; true when they do.
  bool HeldStill(TweenData& t);
  bool Holds(const TweenData& t) const { return (calm_ || resting()) && Decoration(t); }
  static bool Decoration(const TweenData& t) { return t.motion == Motion::Decorative && t.loops < 0; }
  static bool Paced(const TweenData& t) { return t.motion == Motion::Decorative; }
  // Whether nothing the tween changes could be seen in the last picture.
  static bool Unseen(const TweenData& t);

  void KillData(TweenData& t, bool complete);
  void CompleteNow(TweenData& t);
  void RewindData(TweenData& t, bool play);
  void AddToSequence(TweenData& sequence, Tween child, double at);
  void Sweep();
  void Free(std::uint32_t slot);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;    // reserved to the slot count, so freeing never allocates
  std::vector<std::uint32_t> active_;  // slots of top-level tweens, in creation order
  std::mt19937 random_;
  bool calm_ = false;
  double sinceInput_ = 0;       // real seconds
  double sinceDecoration_ = 0;  // real seconds since decorations last stepped
  Motion newMotion_ = Motion::Mechanic;
};

}  // namespace platform::tween
