#pragma once
// What the wheel reward window announces: an amount, a line of text and a
// picture. The reward is granted before the window opens.
#include <string>

#include "platform/core/Sprite.h"

namespace foundation {

struct TurnRewardType {
  int num = 0;        // 0 = no amount shown
  std::string des;    // "" = no text line
  bool isWishNum = false;
  platform::Sprite sprite;
  bool isAds = false;
  std::string adsText;
  std::string defaultText;
};

}  // namespace foundation
