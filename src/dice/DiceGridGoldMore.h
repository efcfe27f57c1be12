#pragma once
// The big gold tile: pays like a gold tile, from its own template, without
// an idle animation.
#include "dice/DiceGridGold.h"

namespace dice {

class DiceGridGoldMore : public DiceGridGold {
 public:
  static constexpr const char* kTemplate = "GridGoldMore";
  DiceGridGoldMore(platform::Node& parentTransform, int id) : DiceGridGold(parentTransform, id, kTemplate) {}
};

}  // namespace dice
