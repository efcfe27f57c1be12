/*
 * Starts an endless fade on each direct child that has an image, with staggered delays.
 */
#include "foundation/helpers/TwinkleStars.h"

#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace foundation {

void TwinkleStars(platform::Engine& engine, platform::Node* stars, float fadeSeconds, float spacingSeconds) {
  if (!stars) return;
  float delay = 0;
  for (std::size_t i = 0; i < stars->childCount(); ++i) {
    auto* image = stars->child(i)->Get<platform::ui::Image>();
    if (!image) continue;
    engine.tweens()
        .Fade(*image, 0.0f, fadeSeconds)
        .SetDelay(delay)
        .SetLoops(-1, platform::tween::LoopType::Yoyo)
        .SetDecorative();
    // Only children with an image advance the delay, so others leave no gap: with 0.2 spacing the
    // images start at 0, 0.2, 0.4 and so on.
    delay += spacingSeconds;
  }
}

}  // namespace foundation
