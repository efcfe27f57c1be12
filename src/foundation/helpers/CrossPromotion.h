#pragma once
// What the title asks of the cross-promotion wall, which lives in a feature
// folder the title does not reach: whether the wall may greet this run.
#include "foundation/core/SingleTon.h"

namespace foundation {

class CrossPromotion : public SingleTon<CrossPromotion> {
 public:
  // Off until the title, on a run that is not the player's first game, turns it on.
  bool isAutoShow = false;
};

}  // namespace foundation
