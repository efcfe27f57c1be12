#pragma once
// The remote configuration's event on the game's bus.
#include <string_view>

namespace services::Tov {

enum class CommonConfigEvent : int {
  ConfigComplete = 0,  // the configuration answer was taken, or 5 s passed without one; no payload
};

std::string_view Name(CommonConfigEvent event);

}  // namespace services::Tov
