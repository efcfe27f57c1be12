/*
 * A tile without a payout: isMax is called for its count and its toast at the cap, and its result
 * is ignored.
 */
#include "dice/DiceGridGame.h"

namespace dice {

DiceGridGame::DiceGridGame(platform::Node& parentTransform, int id) : DiceGridBase(parentTransform, id) {
  Place(kTemplate);
}

void DiceGridGame::OnTrigger() {
  DiceGridBase::OnTrigger();
  isMax();
}

}  // namespace dice
