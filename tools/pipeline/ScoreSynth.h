#pragma once
// Turns a text score (content/audio/<name>.score; the format is described
// in the header comment of content/audio/bgm.score) into a loopable 16-bit
// mono WAV at 22050 Hz.
#include <optional>
#include <string>

#include "pipeline/Diagnostics.h"

namespace pipeline {

class ScoreSynth {
 public:
  static constexpr int kRate = 22050;
  // The WAV file's bytes, or nothing after reporting every bad line.
  static std::optional<std::string> Synthesise(const std::string& text, const std::string& file, Diagnostics& out);
};

}  // namespace pipeline
