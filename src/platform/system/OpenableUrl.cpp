#include <algorithm>
#include <cctype>

#include "platform/system/Links.h"

// The link policy, apart from the opening: a browser opens links its own way
// (LinksWeb.cpp) under the same policy.
namespace platform {
namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://", "market://", "itms-apps://", "mailto:"};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
  if (!clean) return false;
  return std::any_of(std::begin(kSchemes), std::end(kSchemes), [url](std::string_view scheme) {
    return url.size() > scheme.size() && StartsWithNoCase(url, scheme);
  });
}

}  // namespace platform
