#pragma once
// Tells the player, once per cause, what the store means for her progress:
// that the saved progress could not be opened and the game started afresh
// (offering the newest backup zip behind the grown-up check), and that her
// progress cannot be kept right now (the store refuses writes: a full disk,
// a read-only folder). The second is told again only after writes landed
// in between and then failed again.
#include "platform/scene/Component.h"

namespace foundation {

class StoreAlert : public platform::Behaviour {
 public:
  // "Your progress cannot be saved right now."
  static constexpr int kProgressNotKeptText = 10940;
  // "Your saved progress could not be opened, so the game started afresh."
  static constexpr int kStartedOverText = 11310;
  // The same, and that a grown-up can bring back the newest backup.
  static constexpr int kStartedOverWithBackupText = 11311;

  void Update() override;

 private:
  bool startedOverTold_ = false;
  bool notKeptTold_ = false;
};

}  // namespace foundation
