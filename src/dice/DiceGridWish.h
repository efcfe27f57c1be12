#pragma once
// A wish tile: landing adds Value wish tickets and flies the ticket to the
// board's wish button. Its picture wiggles now and then; its stars twinkle.
#include "dice/DiceGridBase.h"

namespace dice {

class DiceGridWish : public DiceGridBase {
 public:
  static constexpr const char* kTemplate = "GridWish";
  static constexpr int kDesId = 10236;
  static constexpr const char* kPicture = "许愿券";
  static constexpr const char* kTarget = "BG/WishButton";

  DiceGridWish(platform::Node& parentTransform, int id);
  void OnTrigger() override;

  platform::Node* flow = nullptr;
};

}  // namespace dice
