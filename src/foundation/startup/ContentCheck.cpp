/*
 * Looks for a non-empty folder, then for each required file in turn, and returns the message of
 * the first check that fails. Checks use the error_code forms, so a file system failure becomes
 * such a message, not an exception.
 */
#include "foundation/startup/ContentCheck.h"

#include <filesystem>
#include <system_error>

namespace foundation {

namespace {

// The table bundle, the bundle of the scene layout, the font.
constexpr const char* kRequired[] = {"thumb/table.bytes", "item/mainscene.bytes", "fonts/game.ttf"};

}  // namespace

std::optional<std::string> MissingContent(const std::string& contentFolder) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(contentFolder, error)) return "missing content folder " + contentFolder;
  if (fs::directory_iterator(contentFolder, error) == fs::directory_iterator())
    return "empty content folder " + contentFolder;
  for (const char* name : kRequired) {
    const std::string path = contentFolder + "/" + name;
    // A failed file_size returns the largest value, not 0, so error is tested after it.
    if (!fs::is_regular_file(path, error) || fs::file_size(path, error) == 0 || error)
      return "missing content file " + path;
  }
  return std::nullopt;
}

}  // namespace foundation
