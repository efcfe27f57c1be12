// Feeds arbitrary bytes to the cross-promotion icon list reader. What it
// keeps must be safe to use: allowed addresses only, valid store package
// names that come from those addresses, no package twice, within the caps.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "outreach/IconList.h"
#include "platform/http/ServiceUrl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using outreach::IconList;
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  std::vector<outreach::IconEntry> icons;
  std::string error;
  if (!IconList::Parse(body, icons, error)) return error.empty() ? (__builtin_trap(), 0) : 0;
  if (icons.size() > IconList::kMaxIcons) __builtin_trap();
  std::set<std::string> seen;
  for (const outreach::IconEntry& icon : icons) {
    if (!platform::IsAllowedServiceUrl(icon.iconUrl)) __builtin_trap();
    if (!IconList::IsPackageName(icon.packageName)) __builtin_trap();
    if (IconList::ExtractPackageName(icon.iconUrl) != icon.packageName) __builtin_trap();
    if (!seen.insert(icon.packageName).second) __builtin_trap();
  }
  return 0;
}
