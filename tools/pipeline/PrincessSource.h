#pragma once
// A ready-made princess doll as its designer edits it
// (content/princesses/<name>.json): her name's language id, skin colour row,
// hair tint and worn items in drawing order, bottom first. The content build
// writes each as the saved-doll file "TestPrincessData/<name>.data" with the
// game's own save writer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pipeline/Diagnostics.h"

namespace pipeline {

struct PrincessSource {
  long long namelang = 0;
  int BodyColor = 0;
  std::string HairColor;  // RRGGBB
  std::vector<int> layers;
  int layersLine = 1;  // where "layers" starts, for messages

  // Problems go to `out` under `file`; nothing when the source is unusable.
  static std::optional<PrincessSource> Read(const std::string& text, const std::string& file, Diagnostics& out);
  // The saved-doll bytes (MS-NRBF, as the game writes dolls).
  std::vector<std::uint8_t> Encode() const;
};

}  // namespace pipeline
