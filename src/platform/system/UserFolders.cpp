/*
 * Works out a user folder from the environment, then from user-dirs.dirs, then from a fixed name
 * under home. An empty string stands for "none" between the steps, and only UserFolder goes on to
 * create the result.
 */
#include "platform/system/UserFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

namespace platform {
namespace {

// One line of user-dirs.dirs: KEY="$HOME/..." or an absolute path, quoted;
// the file allows nothing else.
std::string UserDirLine(const std::string& file, const std::string& key, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  const std::string prefix = key + "=\"";
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) != 0) continue;
    const auto end = line.rfind('"');
    // Without a closing quote, rfind finds the opening one, the last character of the prefix, so
    // end falls below prefix.size().
    if (end < prefix.size()) return {};
    std::string value = line.substr(prefix.size(), end - prefix.size());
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

}  // namespace

std::string UserFolderFor(const std::string& home, const std::string& configHome, const std::string& key,
                          const std::string& fallback) {
  if (home.empty()) return {};
  // A disabled entry "$HOME/" becomes "/home/u/", so trailing slashes must go before the
  // comparison with home.
  std::string folder = UserDirLine(configHome + "/user-dirs.dirs", key, home);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // xdg-user-dirs sets a folder to $HOME itself when it is "disabled".
  if (folder.empty() || folder == home) folder = home + "/" + fallback;
  return folder;
}

std::string UserFolder(const std::string& key, const std::string& fallback) {
  const std::string home = EnvOr("HOME", "");
  // With HOME unset the config path becomes "/.config", but it is not read: UserFolderFor returns
  // first on an empty home.
  const std::string folder = UserFolderFor(home, EnvOr("XDG_CONFIG_HOME", home + "/.config"), key, fallback);
  if (folder.empty()) {
    Log::Error("No " + fallback + " folder: HOME is not set");
    return {};
  }
  return CreatedFolder(folder);
}

std::string DocumentsFolder() { return UserFolder("XDG_DOCUMENTS_DIR", "Documents"); }

}  // namespace platform
