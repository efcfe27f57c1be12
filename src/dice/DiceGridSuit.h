#pragma once
// The rare-suit tile: landing offers one of the "diceawards" suits the
// player does not own yet, granted when she watches the suit window's
// advert; with every one owned it pays kGold gold instead. Its picture
// floats up and down; its stars twinkle.
#include <vector>

#include "dice/DiceGridBase.h"

namespace dice {

class DiceGridSuit : public DiceGridBase {
 public:
  static constexpr const char* kTemplate = "GridSuit";
  static constexpr const char* kAwardsKey = "diceawards";
  static constexpr int kGold = 300;
  static constexpr int kAllOwnedDesId = 10224;
  static constexpr const char* kGoldPicture = "金币3";
  static constexpr const char* kTarget = "BG/BookButton";

  DiceGridSuit(platform::Node& parentTransform, int id);
  void OnTrigger() override;
  // The draw itself, without the landing pulse and the cap.
  void OnWishRareItem();

  platform::Node* flow = nullptr;
  std::vector<int> kachaPool;
  int ran = 0;
};

}  // namespace dice
