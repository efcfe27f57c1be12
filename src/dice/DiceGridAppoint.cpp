/*
 * Places the tile's template, keeps it flipping sideways, and opens the roll chooser on landing.
 * The flip interval is drawn once per tile, so neighbouring tiles tend to fall out of step.
 */
#include "dice/DiceGridAppoint.h"

#include <random>

#include "dice/AppointSource.h"
#include "dice/DiceData.h"
#include "foundation/panels/PanelController.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"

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
  const double every = DiceData::Instance().Random(kFlipMinMs, kFlipMaxMs + 1) / 1000.0;
  // The routine holds the node weakly and looks it up on each run, so a run that finds it gone
  // does nothing.
  platform::NodeRef flipped = show->ref();
  e->routines().InvokeRepeating(
      *show,
      [flipped] {
        if (platform::Node* node = flipped.get()) {
          platform::Vec3 scale = node->rect().localScale();
          // Negating x mirrors the picture and the next run mirrors it back; y is kept.
          node->rect().SetLocalScale(platform::Vec3{-scale.x, scale.y, 1});
        }
      },
      every, every);
}

void DiceGridAppoint::OnTrigger() {
  DiceGridBase::OnTrigger();
  // At the daily cap isMax has already shown its toast, and the chooser stays shut.
  if (isMax()) return;
  foundation::PanelController::Instance().Open("AddappointPanel", {AppointSource::Tile});
}

}  // namespace dice
