#pragma once
// What a book reward window announces. The feature grants the reward first;
// the window only shows it (and runs callBack after its advert, if any).
#include <functional>
#include <string>

#include "foundation/tables/TableEnums.h"
#include "platform/core/Sprite.h"

namespace foundation {

struct RewardInfo {
  platform::Sprite showImage;
  std::string info;  // short amount label, "X100"
  std::string des;
  bool isShowAds = false;
  std::string adsAwardText;
  std::string defaultAwardText;
  int RewardID = 0;
  // Run by the suit window after its advert was watched.
  std::function<void()> callBack;
  GridInstanceType gridType = GridInstanceType::Start;
  bool isGold = false;        // burst coins to the gold counter on close
  bool isMoveToIcon = false;  // fly the picture to `target` on close
  std::string target;         // node path on the board screen
  std::string adsText;
};

}  // namespace foundation
