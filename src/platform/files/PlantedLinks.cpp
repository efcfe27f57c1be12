/*
 * Renames symbolic links out of the way and builds folder chains from real directories.
 * MakeRealFolders walks the relative path one part at a time and calls MoveLinkAside on each
 * before creating it, so the next part is not made through a link.
 */
#include "platform/files/PlantedLinks.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/files/AsideTimestamp.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

}  // namespace

bool MoveLinkAside(const std::string& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return true;
  const std::string base = path + ".link-" + AsideTimestamp();
  std::string target = base;
  // When base is taken, base-2 is tried, then base-3; symlink_status makes a dangling link count
  // as taken too.
  for (int n = 2; fs::exists(fs::symlink_status(target, error)); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path, target, error);
  if (error) {
    Log::Error("A link stands at " + path + " and could not be moved aside: " + error.message());
    return false;
  }
  Log::Warn("A link stood at " + path + " where the game keeps its own; moved aside to " + target);
  return true;
}

bool MakeRealFolders(const std::string& root, std::string_view relative, std::string& error) {
  std::string folder = root;
  std::error_code made;
  fs::create_directories(root, made);
  while (!relative.empty()) {
    const std::size_t slash = relative.find('/');
    const std::string_view part = relative.substr(0, slash);
    // "a//b" gives "a", "" and "b"; the empty part is skipped.
    relative = slash == std::string_view::npos ? std::string_view{} : relative.substr(slash + 1);
    if (part.empty()) continue;
    folder += '/';
    folder += part;
    if (!MoveLinkAside(folder)) {
      error = "a link stands at " + folder;
      return false;
    }
    std::error_code ec;
    fs::create_directory(folder, ec);
    // A folder that already exists is no error here.
    if (ec || !fs::is_directory(fs::symlink_status(folder, ec))) {
      error = "could not make the folder " + folder + ": " + (ec ? ec.message() : "something else is there");
      return false;
    }
  }
  return true;
}

}  // namespace platform
