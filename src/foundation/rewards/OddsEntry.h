#pragma once
// One line of the shared odds window "OddsPanel": what can be won and its
// chance. Opened with PanelArgs{int titleTextId, std::vector<OddsEntry>};
// the lucky box, the wheel and the wish fill the list from the same lists
// and weights their draws use, so the odds shown are the odds played.
#include <string>

#include "platform/core/Sprite.h"

namespace foundation {

struct OddsEntry {
  platform::Sprite picture;
  std::string name;      // already localised
  double chance = 0.0;   // 0 … 1; shown to 0.1 %
};

}  // namespace foundation
