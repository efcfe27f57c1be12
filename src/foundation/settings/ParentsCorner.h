#pragma once
// The way into the parents' corner, and what it needs from outside the
// foundation. main binds the hooks; unbound, the corner stays shut (no
// grown-up check) or hides the rows (no back up or restore).
#include <functional>

namespace foundation {

struct ParentsCorner {
  static constexpr const char* kPanel = "ParentsPanel";

  // Asks a grown-up to pass the parental gate and runs `passed` only then.
  static inline std::function<void(std::function<void()> passed)> AskGrownUp;
  // Writes a back-up of the player's data; restores one.
  static inline std::function<void()> BackUp;
  static inline std::function<void()> Restore;

  // Opens the parents' window behind the grown-up check; without the check
  // bound it logs and opens nothing.
  static void Open();
};

}  // namespace foundation
