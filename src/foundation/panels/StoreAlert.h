#pragma once
// Tells the player, once per cause, that her progress cannot be kept right
// now (the store refuses writes: a full disk, a read-only folder); told
// again only after writes landed in between and then failed again.
#include "platform/scene/Component.h"

namespace foundation {

class StoreAlert : public platform::Behaviour {
 public:
  // "Your progress cannot be saved right now."
  static constexpr int kProgressNotKeptText = 10940;

  void Update() override;

 private:
  bool notKeptTold_ = false;
};

}  // namespace foundation
