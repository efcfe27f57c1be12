#pragma once
// Turns a text score (content/audio/<name>.score; the format is described
// in the header comment of content/audio/bgm.score) into a loop of 16-bit
// mono samples at 22050 Hz.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pipeline/Diagnostics.h"

namespace pipeline {

class ScoreSynth {
 public:
  static constexpr int kRate = 22050;
  // The loop's samples, or nothing after reporting every bad line.
  static std::optional<std::vector<std::int16_t>> Synthesise(const std::string& text, const std::string& file, Diagnostics& out);
};

}  // namespace pipeline
