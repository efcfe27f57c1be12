#pragma once
// The start tile (tile 0): landing only counts the landing.
#include "dice/DiceGridBase.h"

namespace dice {

class DiceGridStart : public DiceGridBase {
 public:
  static constexpr const char* kTemplate = "GridStart";
  DiceGridStart(platform::Node& parentTransform, int id);
  void OnTrigger() override;
};

}  // namespace dice
