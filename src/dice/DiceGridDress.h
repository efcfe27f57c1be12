#pragma once
// A dress tile: landing pays kGold gold through the wheel reward window.
// The tile shakes now and then.
#include "dice/DiceGridBase.h"

namespace dice {

class DiceGridDress : public DiceGridBase {
 public:
  static constexpr const char* kTemplate = "GridDress";
  static constexpr int kGold = 50;
  static constexpr int kDesId = 10225;
  static constexpr const char* kPicture = "金币1";

  DiceGridDress(platform::Node& parentTransform, int id);
  void OnTrigger() override;

  platform::Node* flow = nullptr;
};

}  // namespace dice
