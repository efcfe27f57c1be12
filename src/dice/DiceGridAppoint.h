#pragma once
// The chosen-roll tile: landing opens the roll chooser free of charge. The
// tile flips now and then.
#include "dice/DiceGridBase.h"

namespace dice {

class DiceGridAppoint : public DiceGridBase {
 public:
  static constexpr const char* kTemplate = "GridAppoint";

  DiceGridAppoint(platform::Node& parentTransform, int id);
  void OnTrigger() override;

  platform::Node* show = nullptr;
};

}  // namespace dice
