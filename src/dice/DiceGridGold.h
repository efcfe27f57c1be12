#pragma once
// A gold tile: landing pays Value gold at once and announces it with a coin
// burst to the counter. Its shine sweeps over it now and then.
#include "dice/DiceGridBase.h"

namespace dice {

class DiceGridGold : public DiceGridBase {
 public:
  static constexpr const char* kTemplate = "GridGold";
  static constexpr int kDesId = 10234;
  static constexpr const char* kPicture = "金币组";

  DiceGridGold(platform::Node& parentTransform, int id);
  void OnTrigger() override;

  platform::Node* flow = nullptr;

 protected:
  // For the big gold tile: its own template, no shine.
  DiceGridGold(platform::Node& parentTransform, int id, const char* templateName);
};

}  // namespace dice
