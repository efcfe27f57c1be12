#pragma once
// Tells the player once, on the first screen, that her saved progress could
// not be opened and the game started afresh (the store was unusable and was
// kept aside), and offers the newest backup zip of the documents folder
// behind the grown-up check when there is one.
#include "platform/scene/Component.h"

namespace foundation {

class StartedAfreshNotice : public platform::Behaviour {
 public:
  // "Your saved progress could not be opened, so the game started afresh."
  static constexpr int kStartedOverText = 11310;
  // The same, and that a grown-up can bring back the newest backup.
  static constexpr int kStartedOverWithBackupText = 11311;

  void Update() override;

 private:
  bool told_ = false;
};

}  // namespace foundation
