#include "foundation/save/SaveBackup.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/files/AsideTimestamp.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/PlantedLinks.h"

namespace foundation {

std::string SaveBackup::PathFor(const std::string& path) {
  const std::filesystem::path file(path);
  return (file.parent_path() / kFolder / file.filename()).string();
}

namespace {

namespace fs = std::filesystem;

// The folder beside the save file, a real one (a link there is moved aside).
bool MakeFolderFor(const std::string& kept) {
  const fs::path folder = fs::path(kept).parent_path();
  std::string error;
  if (platform::MakeRealFolders(folder.parent_path().string(), folder.filename().string(), error)) return true;
  platform::Log::Error("Backup: " + error);
  return false;
}

// Names begin with the time, so the oldest sort first.
void DropOldestDamaged(const fs::path& folder) {
  std::vector<fs::path> kept;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) kept.push_back(it->path());
  if (kept.size() <= SaveBackup::kDamagedKept) return;
  std::sort(kept.begin(), kept.end());
  for (std::size_t i = 0; i + SaveBackup::kDamagedKept < kept.size(); ++i) fs::remove(kept[i], ec);
}

// The present file becomes the backup under a second name: nothing is
// copied or flushed, as its bytes are on disk already. Its folder is not
// flushed either: should a power loss undo the new name, the backup still
// holds an older good generation.
bool LinkAsBackup(const std::string& path, const std::string& backup) {
  const std::string temp = platform::TemporaryPathFor(backup);
  ::unlink(temp.c_str());
  if (::link(path.c_str(), temp.c_str()) != 0) return false;
  if (std::rename(temp.c_str(), backup.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

}  // namespace

bool SaveBackup::KeepDamaged(const std::string& path) {
  const fs::path file(path);
  const fs::path folder = file.parent_path() / kDamagedFolder;
  std::string target = (folder / (platform::AsideTimestamp() + "-" + file.filename().string())).string();
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n)
    target = (folder / (platform::AsideTimestamp() + "-" + std::to_string(n) + "-" + file.filename().string())).string();
  if (!MakeFolderFor(target)) return false;
  fs::rename(path, target, ec);
  if (ec) {
    platform::Log::Error("Could not keep the damaged " + path + " aside: " + ec.message());
    return false;
  }
  platform::Log::Warn("Kept the damaged " + path + " as " + target);
  DropOldestDamaged(folder);
  return true;
}

bool SaveBackup::KeepBeforeWrite(const std::string& path, std::span<const std::uint8_t> next, const Check& good,
                                 bool knownGood) {
  std::optional<std::vector<std::uint8_t>> present;
  if (!knownGood) {
    present = platform::ReadWholeFile(path, platform::Links::Refuse);
    std::error_code ec;
    if (!present) return !fs::exists(fs::symlink_status(path, ec)) || KeepDamaged(path);
    if (!good(*present)) return KeepDamaged(path);
    if (std::equal(present->begin(), present->end(), next.begin(), next.end())) return true;
  }
  const std::string backup = PathFor(path);
  if (!MakeFolderFor(backup)) {
    platform::Log::Error("Backup: could not keep " + path);
    return true;
  }
  if (LinkAsBackup(path, backup)) return true;
  if (!present) present = platform::ReadWholeFile(path, platform::Links::Refuse);
  if (!present || !platform::WriteFileAtomically(backup, std::string_view(reinterpret_cast<const char*>(present->data()),
                                                                          present->size())))
    platform::Log::Error("Backup: could not keep " + path);
  return true;
}

bool SaveBackup::KeepBeforeDelete(const std::string& path, const Check& good) {
  std::error_code ec;
  auto present = platform::ReadWholeFile(path, platform::Links::Refuse);
  if (present && good(*present)) {
    const std::string backup = PathFor(path);
    if (MakeFolderFor(backup)) {
      std::filesystem::rename(path, backup, ec);
      if (!ec) return true;
      platform::Log::Error("Backup: could not keep " + path + ": " + ec.message());
    }
  }
  // What does not read is kept aside like any damaged file.
  if (present && !good(*present) && KeepDamaged(path)) return true;
  ec.clear();
  std::filesystem::remove(path, ec);
  if (ec) platform::Log::Error("Delete " + path + ": " + ec.message());
  return !ec;
}

}  // namespace foundation
