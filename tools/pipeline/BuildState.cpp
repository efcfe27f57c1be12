/*
 * Keeps the last build's table of outputs and source hashes as JSON. Load returns an empty state
 * for a file it can't accept, and Save swaps the new file in by a rename.
 */
#include "pipeline/BuildState.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace pipeline {
namespace {

// Raised when the format of the bundles changes, so every output is rebuilt.
constexpr int kFormatVersion = 1;

}  // namespace

// Passing one call's result as the next call's `hash` gives the same value as hashing the joined
// bytes.
std::uint64_t HashBytes(std::string_view data, std::uint64_t hash) {
  for (unsigned char c : data) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

BuildState BuildState::Load(const std::filesystem::path& file) {
  BuildState state;
  std::ifstream in(file);
  if (!in) return state;
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  // A parse error gives a discarded value instead of throwing, and is_object() rejects it here.
  if (!json.is_object() || json.value("version", 0) != kFormatVersion || !json["outputs"].is_object()) return state;
  for (const auto& [path, hash] : json["outputs"].items())
    if (hash.is_number_unsigned()) state.outputs[path] = hash.get<std::uint64_t>();
  return state;
}

void BuildState::Save(const std::filesystem::path& file) const {
  nlohmann::json json = {{"version", kFormatVersion}, {"outputs", outputs}};
  const std::filesystem::path temporary = file.string() + ".part";
  {
    std::ofstream out(temporary);
    out << json.dump(1) << '\n';
  }
  std::filesystem::rename(temporary, file);
}

}  // namespace pipeline
