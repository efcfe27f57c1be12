#include "platform/system/Pictures.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/system/Clipboard.h"

namespace platform {
namespace {

// The one line of user-dirs.dirs we need: XDG_PICTURES_DIR="$HOME/..." or
// an absolute path, quoted; the file allows nothing else.
std::string PicturesLine(const std::string& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  while (std::getline(in, line)) {
    if (line.rfind(kKey, 0) != 0) continue;
    const auto end = line.rfind('"');
    if (end < kKey.size()) return {};
    std::string value = line.substr(kKey.size(), end - kKey.size());
    if (value.rfind("$HOME", 0) == 0) return home + value.substr(5);
    if (!value.empty() && value.front() == '/') return value;
    return {};
  }
  return {};
}

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

// file:// needs its path percent-encoded; everything but unreserved bytes and '/'.
std::string FileUrl(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

}  // namespace

std::string PicturesFolderFor(const std::string& home, const std::string& configHome) {
  if (home.empty()) return {};
  std::string folder = PicturesLine(configHome + "/user-dirs.dirs", home);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // xdg-user-dirs sets a folder to $HOME itself when it is "disabled".
  if (folder.empty() || folder == home) folder = home + "/Pictures";
  return folder;
}

std::string PicturesFolder() {
  const std::string home = EnvOr("HOME", "");
  const std::string folder = PicturesFolderFor(home, EnvOr("XDG_CONFIG_HOME", home + "/.config"));
  if (folder.empty()) {
    Log::Error("No pictures folder: HOME is not set");
    return {};
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    Log::Error("Could not create the pictures folder " + folder + ": " + error.message());
    return {};
  }
  return folder;
}

bool SharePicture(const std::string& path) {
  const bool copied = SetClipboardText(path);
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // Our own folder, not outside input, so it skips the link policy.
  if (SDL_OpenURL(FileUrl(folder).c_str()) != 0) {
    Log::Error("Could not show the folder " + folder + ": " + SDL_GetError());
    return false;
  }
  return copied;
}

}  // namespace platform
