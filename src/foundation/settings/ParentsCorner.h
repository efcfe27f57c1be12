#pragma once
// The way into the parents' corner: behind the grown-up gate port. Without a
// gate bound the corner stays shut.
#include <string>

namespace foundation {

struct ParentsCorner {
  // The window behind the gate; the feature that owns it names it when it registers.
  static inline std::string screen;

  // Opens the parents' window once a grown-up passed the gate.
  static void Open();
};

}  // namespace foundation
