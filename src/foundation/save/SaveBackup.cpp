/*
 * Keeps the last good bytes of a save file before they are replaced or deleted. Both entry points
 * first read the present file and ask the caller's check whether it still reads as a record; only
 * then do they touch the backup. A write copies the file, because the original must stay until its
 * replacement is ready, while a delete moves it.
 */
#include "foundation/save/SaveBackup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace foundation {

std::string SaveBackup::PathFor(const std::string& path) {
  const std::filesystem::path file(path);
  return (file.parent_path() / kFolder / file.filename()).string();
}

namespace {
bool MakeFolderFor(const std::string& backup) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(backup).parent_path(), ec);
  if (ec) platform::Log::Error("Backup: could not create the folder of " + backup + ": " + ec.message());
  return !ec;
}
}  // namespace

// A missing, unreadable or damaged file returns true, because there is nothing to keep and the
// older backup stays as it is.
bool SaveBackup::KeepBeforeWrite(const std::string& path, std::span<const std::uint8_t> next, const Check& good) {
  auto present = platform::ReadWholeFile(path, platform::Links::Refuse);
  if (!present || !good(*present)) return true;  // nothing worth keeping
  // The four-iterator form compares the lengths too, so a shorter or longer `next` counts as
  // different without reading past either end.
  if (std::equal(present->begin(), present->end(), next.begin(), next.end())) return true;
  const std::string backup = PathFor(path);
  if (!MakeFolderFor(backup)) return false;
  if (!platform::WriteFileAtomically(
          backup, std::string_view(reinterpret_cast<const char*>(present->data()), present->size()))) {
    platform::Log::Error("Backup: could not keep " + path);
    return false;
  }
  return true;
}

bool SaveBackup::KeepBeforeDelete(const std::string& path, const Check& good) {
  std::error_code ec;
  auto present = platform::ReadWholeFile(path, platform::Links::Refuse);
  if (present && good(*present)) {
    const std::string backup = PathFor(path);
    if (MakeFolderFor(backup)) {
      // A successful rename both fills the backup and removes the original. If it fails, control
      // falls through to the plain remove below.
      std::filesystem::rename(path, backup, ec);
      if (!ec) return true;
      platform::Log::Error("Backup: could not keep " + path + ": " + ec.message());
    }
  }
  ec.clear();
  std::filesystem::remove(path, ec);
  if (ec) platform::Log::Error("Delete " + path + ": " + ec.message());
  // Removing a file that does not exist sets no error, so deleting an absent save counts as
  // success.
  return !ec;
}

}  // namespace foundation
