#pragma once
// A rest tile: landing only counts the landing.
#include "dice/DiceGridBase.h"

namespace dice {

class DiceGridGame : public DiceGridBase {
 public:
  static constexpr const char* kTemplate = "GridGame";
  DiceGridGame(platform::Node& parentTransform, int id);
  void OnTrigger() override;
};

}  // namespace dice
