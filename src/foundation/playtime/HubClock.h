#pragma once
// The small clock in the hub screen in the last minutes of play:
// a clock face and the time left, "4:59". Made on the hub when first
// needed, hidden otherwise; nothing when the hub is not open.
#include <optional>
#include <string>

namespace foundation {

struct HubClock {
  // The hub screen, named by the feature that owns it when it registers.
  static inline std::string hubScreen;
  static constexpr const char* kNode = "PlayClock";

  // Shows the seconds left, or hides the clock (nullopt).
  static void Show(std::optional<int> secondsLeft);
  // "m:ss".
  static std::string Format(int secondsLeft);
};

}  // namespace foundation
