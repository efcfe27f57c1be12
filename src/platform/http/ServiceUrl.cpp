/*
 * Decides whether a URL may be used by its scheme and host alone. The scheme picks the rule, the
 * authority is cut out of the rest, and HostOf reduces it to a lower-case host that plain http
 * compares with the local names.
 */
#include "platform/http/ServiceUrl.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The host of an authority "host[:port]" or "[v6]:port"; empty when it has
// user information or is malformed.
std::string HostOf(std::string_view authority) {
  if (authority.find('@') != std::string_view::npos) return {};
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return {};
    const std::string_view rest = authority.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return {};
    // "[::1]:8080" yields "::1". Without brackets the cut at the first colon leaves "::1" empty,
    // so it is refused.
    return Lower(authority.substr(1, close - 1));
  }
  return Lower(authority.substr(0, authority.find(':')));
}

}  // namespace

bool IsAllowedServiceUrl(std::string_view url) {
  const std::string lower = Lower(url.substr(0, 8));
  std::string_view rest;
  bool secure = false;
  if (lower.rfind("https://", 0) == 0) {
    rest = url.substr(8);
    secure = true;
  } else if (lower.rfind("http://", 0) == 0) {
    rest = url.substr(7);
  } else {
    return false;
  }
  const std::string host = HostOf(rest.substr(0, rest.find_first_of("/?#")));
  if (host.empty()) return false;
  if (secure) return true;
  return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

}  // namespace platform
