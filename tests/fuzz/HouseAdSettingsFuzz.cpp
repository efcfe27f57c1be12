// Feeds arbitrary text to the reader of "house_ads.json". Settings that read
// must write back to JSON that reads as the same settings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ads/HouseAdSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  platform::ads::HouseAdSettings settings = platform::ads::HouseAdSettings::Defaults();
  std::string error;
  if (!platform::ads::HouseAdSettings::Parse(json, settings, error)) return 0;
  const std::string written = settings.ToJson();
  platform::ads::HouseAdSettings again = platform::ads::HouseAdSettings::Defaults();
  if (!platform::ads::HouseAdSettings::Parse(written, again, error) || again.ToJson() != written) __builtin_trap();
  return 0;
}
