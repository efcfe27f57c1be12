#pragma once
// Counts play time for PlayLimit while the game is in front and a screen is
// shown, once a second: shows the small clock on the hub in the last five
// minutes, and at the limit has everything saved (EventType::BreakComing,
// which the dress-up screen answers by keeping its doll as a draft) before
// it opens the break window. A start past the limit or the "no play after"
// hour shows the break at once.
#include "platform/scene/Component.h"

namespace foundation {

class PlayWatch : public platform::Behaviour {
 public:
  static constexpr double kTickSeconds = 1.0;

  void Start() override;
  void Update() override;
  void OnFocus(bool hasFocus) override;
  void OnDestroy() override;

 private:
  void Check();
  void TakeBreak();

  bool inFront_ = true;
  bool checked_ = false;
  double sinceTick_ = 0;
};

}  // namespace foundation
