/*
 * Turns the service's answer into a list of icon entries, trusting nothing in it beforehand. Parse
 * checks the size and the JSON shape first, and a failure there rejects the whole answer. After
 * that each item stands alone: ExtractPackageName takes a name from its address, the address and
 * the name are checked, and a bad item is logged and skipped while the rest go on.
 */
#include "outreach/IconList.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/http/ServiceUrl.h"

namespace outreach {

namespace {

// The services' rule: https, or plain http on this machine for local work.
bool IsIconAddress(std::string_view url) {
  // Spaces and control characters are refused as well. Without the unsigned cast, bytes from 0x80
  // up could be negative where char is signed and would count as <= 0x20.
  return platform::IsAllowedServiceUrl(url) &&
         std::none_of(url.begin(), url.end(), [](char c) { return (unsigned char)c <= 0x20 || c == 0x7f; });
}

}  // namespace

std::string IconList::ExtractPackageName(std::string_view url) {
  const std::size_t scheme = url.find("://");
  std::string_view rest = scheme == std::string_view::npos ? url : url.substr(scheme + 3);
  // Cut before looking for slashes and dots, so that those in a query cannot be mistaken for the
  // path's: ".../com.studio.game.png?v=1.2" still ends in "com.studio.game.png".
  rest = rest.substr(0, rest.find_first_of("?#"));
  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return {};
  std::string_view file = rest.substr(rest.rfind('/') + 1);
  // Only the last dot counts, so "com.studio.game.png" gives "com.studio.game". A file name
  // without an extension loses its last part the same way.
  const std::size_t dot = file.rfind('.');
  if (dot != std::string_view::npos) file = file.substr(0, dot);
  return std::string(file);
}

bool IconList::IsPackageName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  int parts = 0;
  // True at the beginning and after each dot. This refuses a leading dot and "a..b" inside the
  // loop, and a trailing dot such as "com.game." at the final return.
  bool atStart = true;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '.') {
      if (atStart) return false;
      atStart = true;
      continue;
    }
    if (atStart) {
      // The limit of 0x7f keeps out letters that a locale beyond ASCII would let isalpha accept.
      if (!std::isalpha(u) || u > 0x7f) return false;
      atStart = false;
      ++parts;
    } else if (!(std::isalnum(u) || c == '_') || u > 0x7f) {
      return false;
    }
  }
  return !atStart && parts >= 2;
}

bool IconList::Parse(std::string_view body, std::vector<IconEntry>& out, std::string& error) {
  if (body.size() > kMaxBodyBytes) {
    error = "the list is larger than 64 KiB";
    return false;
  }
  // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
  // catches.
  const nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return false;
  }
  auto data = root.find("data");
  if (data == root.end() || !data->is_object()) {
    error = "no \"data\" object";
    return false;
  }
  auto icons = data->find("icon");
  if (icons == data->end() || !icons->is_array()) {
    error = "no \"data.icon\" list";
    return false;
  }
  // Cleared only once the shape is known to be right, so a rejected answer leaves the caller's
  // earlier list as it was.
  out.clear();
  for (const nlohmann::json& item : *icons) {
    // Counts kept entries, not items read: refused ones do not use up the limit.
    if (out.size() == kMaxIcons) {
      platform::Log::Warn("Cross-promotion: more than 30 icons; the rest are left out");
      break;
    }
    auto address = item.is_object() ? item.find("packageName") : item.end();
    if (!item.is_object() || address == item.end() || !address->is_string()) {
      platform::Log::Warn("Cross-promotion: an icon without an address is left out");
      continue;
    }
    const std::string url = address->get<std::string>();
    const std::string name = ExtractPackageName(url);
    if (!IsIconAddress(url) || !IsPackageName(name)) {
      platform::Log::Warn("Cross-promotion: icon address refused: " + url);
      continue;
    }
    if (std::any_of(out.begin(), out.end(), [&name](const IconEntry& e) { return e.packageName == name; })) {
      platform::Log::Warn("Cross-promotion: package " + name + " listed twice; the second is left out");
      continue;
    }
    platform::Log::Info("packageName: " + name);
    out.push_back({name, url});
  }
  return true;
}

}  // namespace outreach
