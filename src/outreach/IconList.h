#pragma once
// The cross-promotion service's answer, checked before anything in it is
// used: {"data": {"icon": [{"sortId": 1, "packageName": "https://.../com.studio.game.png"}]}}.
// Only https icon addresses (plain http on this machine only, as for every
// studio service) whose file name (without extension) is a valid
// store package name are kept, each package once, at most kMaxIcons, in
// the list's order (sortId is not used).
#include <string>
#include <string_view>
#include <vector>

namespace outreach {

struct IconEntry {
  std::string packageName;  // the game's store package
  std::string iconUrl;
};

class IconList {
 public:
  static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
  static constexpr std::size_t kMaxIcons = 30;

  // False, with the reason, when the body is not such an answer.
  static bool Parse(std::string_view body, std::vector<IconEntry>& out, std::string& error);
  // The file name without extension of the address's path; empty when none.
  static std::string ExtractPackageName(std::string_view url);
  // Letters, digits and "_" in two or more dot-separated parts, each starting with a letter.
  static bool IsPackageName(std::string_view name);
};

}  // namespace outreach
