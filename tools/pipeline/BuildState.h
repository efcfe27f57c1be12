#pragma once
// What the last build made: for each output file of the content folder, a
// hash of the sources it was made from. An output whose sources hash the
// same is up to date; one no longer made is stale.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace pipeline {

class BuildState {
 public:
  // An empty state when the file is missing or unreadable (all is rebuilt).
  static BuildState Load(const std::filesystem::path& file);
  void Save(const std::filesystem::path& file) const;

  std::map<std::string, std::uint64_t> outputs;  // output path -> source hash
};

// FNV-1a, extended with `data` from `hash`.
std::uint64_t HashBytes(std::string_view data, std::uint64_t hash = 14695981039346656037ull);

}  // namespace pipeline
