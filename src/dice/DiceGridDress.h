#pragma once
// A dress tile: landing pays kGold gold through the wheel reward window.
// The tile shakes now and then.
#include <map>

#include "dice/DiceGridBase.h"
#include "foundation/tables/DressJsonObject.h"

namespace dice {

class DiceGridDress : public DiceGridBase {
 public:
  static constexpr const char* kTemplate = "GridDress";
  static constexpr int kGold = 50;
  static constexpr int kDesId = 10225;
  static constexpr const char* kPicture = "金币1";

  DiceGridDress(platform::Node& parentTransform, int id);
  void OnTrigger() override;

  // Item id -> record; rebuilt at each landing, never drawn from.
  std::map<int, foundation::DressJsonObject> LockDress;
  platform::Node* flow = nullptr;
};

}  // namespace dice
