#pragma once
// The way into the parents' corner: behind the grown-up gate port. Without a
// gate bound the corner stays shut.
namespace foundation {

struct ParentsCorner {
  static constexpr const char* kPanel = "ParentsPanel";

  // Opens the parents' window once a grown-up passed the gate.
  static void Open();
};

}  // namespace foundation
