// Feeds arbitrary bytes to the remote configuration's body reader. A body is
// taken whole or not at all: a refused body keeps no entries, and a taken
// one keeps only entries of the version asked for, within the limits.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/Tov/ConfigBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using services::Tov::ConfigBody;
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const ConfigBody::Result result = ConfigBody::Read(body, "100");
  if (result.fault != ConfigBody::Fault::None && !result.entries.empty()) __builtin_trap();
  if (result.entries.size() > ConfigBody::kMaxEntries) __builtin_trap();
  for (const auto& [key, values] : result.entries) {
    if (key.size() > ConfigBody::kMaxTextBytes || values.empty()) __builtin_trap();
    if (key.substr(0, key.find('_')) != "100") __builtin_trap();
  }
  return 0;
}
