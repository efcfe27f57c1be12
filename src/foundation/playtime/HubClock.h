#pragma once
// The small clock in the hub (the room screen) in the last minutes of play:
// a clock face and the time left, "4:59". Made on the hub when first
// needed, hidden otherwise; nothing when the hub is not open.
#include <optional>
#include <string>

namespace foundation {

struct HubClock {
  static constexpr const char* kHub = "RoomPanel";
  static constexpr const char* kNode = "PlayClock";

  // Shows the seconds left, or hides the clock (nullopt).
  static void Show(std::optional<int> secondsLeft);
  // "m:ss".
  static std::string Format(int secondsLeft);
};

}  // namespace foundation
