#pragma once
// Tells the player, with one toast on each screen she reaches, that her
// progress cannot be kept right now: the store refuses writes (a full disk,
// a read-only folder) and holds them only until the game closes.
#include <string>

#include "platform/scene/Component.h"

namespace foundation {

class StoreAlert : public platform::Behaviour {
 public:
  // "Your progress cannot be saved right now."
  static constexpr int kProgressNotKeptText = 10940;

  void Update() override;

 private:
  // The screen the toast was shown on last.
  std::string shownOn_;
};

}  // namespace foundation
