/*
 * Checks a link against a fixed list of schemes and, if it passes, hands it to SDL to open.
 * OpenUrl calls IsOpenableUrl first, so a refused link does not reach SDL.
 */
#include "platform/system/Links.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/Log.h"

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
    // As a signed char, UTF-8 bytes from 0x80 up would be negative and be counted as control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
  if (!clean) return false;
  return std::any_of(std::begin(kSchemes), std::end(kSchemes), [url](std::string_view scheme) {
    return url.size() > scheme.size() && StartsWithNoCase(url, scheme);
  });
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warn("Refused to open the link " + std::string(url));
    return false;
  }
  const std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) {
    Log::Error("Could not open the link " + text + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
