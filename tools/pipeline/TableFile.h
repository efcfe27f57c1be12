#pragma once
// A configuration table in the game's line format: a line "[", one JSON
// object per line, each followed by a comma except the last, and a line "]".
// Every line that breaks the format is reported with its line number; the
// records that do parse are kept with the line they came from.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "pipeline/Diagnostics.h"

namespace pipeline {

struct TableRecord {
  int line = 0;
  nlohmann::json value;
};

class TableFile {
 public:
  // `file` names the table in messages. Line breaks after the closing "]"
  // are accepted here; `PackedText` drops them for the game.
  static TableFile Parse(std::string_view text, const std::string& file, Diagnostics& out);
  // The text as the game reads it: ending in "]" with no line break after it.
  static std::string PackedText(std::string_view text);

  const std::vector<TableRecord>& records() const { return records_; }

 private:
  std::vector<TableRecord> records_;
};

}  // namespace pipeline
