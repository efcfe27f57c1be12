/*
 * Places the start tile and records landings through isMax, whose result is ignored as nothing is
 * paid.
 */
#include "dice/DiceGridStart.h"

namespace dice {

DiceGridStart::DiceGridStart(platform::Node& parentTransform, int id) : DiceGridBase(parentTransform, id) {
  Place(kTemplate);
}

void DiceGridStart::OnTrigger() {
  DiceGridBase::OnTrigger();
  isMax();
}

}  // namespace dice
