#pragma once
// A wheel tile: landing adds Value free wheel spins and flies the ticket to
// the board's wheel button. Now and then it spins for a few seconds.
#include "dice/DiceGridBase.h"

namespace dice {

class DiceGridTurn : public DiceGridBase {
 public:
  static constexpr const char* kTemplate = "GridTurn";
  static constexpr int kDesId = 10235;
  static constexpr const char* kPicture = "转盘券";
  static constexpr const char* kTarget = "BG/Turn";
  static constexpr float kDegreesPerSecond = 300;

  DiceGridTurn(platform::Node& parentTransform, int id);
  void OnTrigger() override;

  platform::Node* show = nullptr;

 private:
  void Spin();
};

}  // namespace dice
