#include "collection/RewardWindowParts.h"

#include <string>

#include "foundation/panels/PanelController.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace collection {

void TwinkleStars(platform::Engine& engine, platform::Node* stars, float fadeSeconds, float spacingSeconds) {
  if (!stars) return;
  float delay = 0;
  for (std::size_t i = 0; i < stars->childCount(); ++i) {
    auto* image = stars->child(i)->Get<platform::ui::Image>();
    if (!image) continue;
    engine.tweens().Fade(*image, 0.0f, fadeSeconds).SetDelay(delay).SetLoops(-1, platform::tween::LoopType::Yoyo);
    delay += spacingSeconds;
  }
}

platform::Node* BoardNode(const std::string& path) {
  platform::Node* board = foundation::PanelController::Instance().PanelRoot("DicePanel");
  return board && !path.empty() ? board->Find(path) : nullptr;
}

}  // namespace collection
