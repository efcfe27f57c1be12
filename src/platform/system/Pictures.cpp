#include "platform/system/Pictures.h"

#include <SDL.h>

#include <cctype>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/system/Clipboard.h"
#include "platform/system/UserFolders.h"

namespace platform {
namespace {

// file:// needs its path percent-encoded; everything but unreserved bytes and '/'.
std::string FileUrl(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // Unsigned, so bytes from 0x80 up are valid for isalnum and index kHex within 0 to 15.
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      // High four bits first, then the low four: a space, 0x20, becomes "%20".
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

}  // namespace

std::string PicturesFolderFor(const std::string& home, const std::string& configHome) {
  return UserFolderFor(home, configHome, "XDG_PICTURES_DIR", "Pictures");
}

std::string PicturesFolder() { return UserFolder("XDG_PICTURES_DIR", "Pictures"); }

bool SharePicture(const std::string& path) {
  // A failed copy does not stop the folder from opening, but the result is then still false.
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
