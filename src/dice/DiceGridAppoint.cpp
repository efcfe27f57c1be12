#include "dice/DiceGridAppoint.h"

#include <random>

#include "dice/AppointSource.h"
#include "dice/DiceData.h"
#include "foundation/panels/PanelController.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"

namespace dice {

namespace {

constexpr int kFlipMinMs = 400;
constexpr int kFlipMaxMs = 600;

}  // namespace

DiceGridAppoint::DiceGridAppoint(platform::Node& parentTransform, int id) : DiceGridBase(parentTransform, id) {
  show = Place(kTemplate);
  platform::Engine* e = engine();
  if (!show || !e) return;
  // A real in [0.4, 0.6], to the millisecond.
  const float every = static_cast<float>(DiceData::Instance().Random(kFlipMinMs, kFlipMaxMs + 1) / 1000.0);
  // The tile's picture turns over every `every` seconds: a decoration, so it
  // rests (facing its own way) with the others.
  platform::Node* node = show;
  const float facing = node->rect().localScale().x;
  e->tweens()
      .Value(*node, 0, 2, 2 * every,
             [node, facing](float turn) {
               platform::Vec3 scale = node->rect().localScale();
               node->rect().SetLocalScale(platform::Vec3{turn < 1 ? facing : -facing, scale.y, scale.z});
             })
      .SetEase(platform::tween::Ease::Linear)
      .SetLoops(-1, platform::tween::LoopType::Restart)
      .SetDecorative();
}

void DiceGridAppoint::OnTrigger() {
  DiceGridBase::OnTrigger();
  // At the daily cap isMax has already shown its toast, and the chooser stays shut.
  if (isMax()) return;
  foundation::PanelController::Instance().Open("AddappointPanel", {AppointSource::Tile});
}

}  // namespace dice
