#pragma once
// Small helpers used everywhere: the new-day test against a stored date text,
// showing or hiding a canvas group, and the board piece's hops.
#include <string_view>

#include "platform/core/Math.h"

namespace platform {
class CanvasGroup;
class Node;
namespace tween {
class TweenManager;
}
}  // namespace platform

namespace foundation {

class Helper {
 public:
  // Whether the calendar day has moved on since the date stored under Type.
  // An absent key, or a text that is not a date, gets yesterday stored and
  // counts as a new day. Compares year, then month, then day, so a clock set
  // back into an earlier month can still count as a new day. `target` is
  // not used. Never throws.
  static bool IsNewDay(bool target, std::string_view Type);
  // Stores now as the date text under Type.
  static void SetNewDay(std::string_view Type);
  // Shown: opaque, interactable and hit by the pointer; hidden: none of them.
  static void SetActive(platform::CanvasGroup& cg, bool isShow);

  // One step of the board piece to the world point endValue: x over 0.1 s
  // while y rises by `rise`, then y down to endValue.y over 0.1 s; the
  // piece's figure squashes to y-scale 0.8 and back after 0.1 s. The rise is
  // in world units, which the board's scale decides.
  static void DOJump(platform::tween::TweenManager& tweens, platform::Node& target, platform::Vec2 endValue,
                     platform::Node& piece, float rise);
  // The landing hop: x over 0.3 s while y rises by `rise`, then y down over
  // 0.05 s; no squash.
  static void DOEndJump(platform::tween::TweenManager& tweens, platform::Node& target, platform::Vec2 endValue,
                        float rise);
};

}  // namespace foundation
