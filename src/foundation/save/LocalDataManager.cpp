/*
 * Saves, reads and deletes records by path below the root folder. Each of these first passes its
 * path through Resolve, and the encoded bytes go through the codec, the backup helper and the
 * atomic writer. The shared known_ map links the steps: a successful write or read records the
 * file's checksum, a failure or a delete drops it, and the next write uses it to skip needless
 * work. The root must be set first, since Resolve refuses everything without it.
 */
#include "foundation/save/LocalDataManager.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <type_traits>

#include "foundation/save/DollFile.h"
#include "foundation/save/SaveBackup.h"
#include "foundation/save/SaveRecordCodec.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/PlantedLinks.h"

namespace foundation {

namespace {

// Picks the decoder at compile time; any T other than LocalRoleData is decoded as a room.
template <class T>
std::optional<T> Decode(std::span<const std::uint8_t> bytes, std::string& error) {
  if constexpr (std::is_same_v<T, LocalRoleData>)
    return SaveRecordCodec::DecodeRole(bytes, error);
  else
    return SaveRecordCodec::DecodeRoom(bytes, error);
}

// A yes-or-no form of Decode that SaveBackup can be given as its test for a good record.
template <class T>
bool Decodes(std::span<const std::uint8_t> bytes) {
  std::string ignored;
  return Decode<T>(bytes, ignored).has_value();
}

}  // namespace

// Rebuilds the path part by part instead of appending the text whole, so each part is checked
// before it is added. "BodyDir//BodySave_3.data" becomes root + "/BodyDir/BodySave_3.data";
// "BodyDir/../x" is refused at its second part.
std::optional<std::string> LocalDataManager::Resolve(std::string_view relative, std::string& error) const {
  if (root_.empty()) {
    error = "no persistent-data folder set";
    return std::nullopt;
  }
  std::string path = root_;
  bool any = false;
  while (!relative.empty()) {
    std::size_t slash = relative.find('/');
    std::string_view part = relative.substr(0, slash);
    relative = slash == std::string_view::npos ? std::string_view{} : relative.substr(slash + 1);
    if (part.empty()) continue;
    if (part == "." || part == ".." || part.find('\\') != std::string_view::npos ||
        part.find('\0') != std::string_view::npos) {
      error = "refused path " + std::string(part);
      return std::nullopt;
    }
    path += '/';
    path += part;
    any = true;
  }
  // A path of nothing but separators, such as "//", would otherwise resolve to the root folder
  // itself.
  if (!any) {
    error = "empty file name";
    return std::nullopt;
  }
  return path;
}

template <class T>
bool LocalDataManager::SaveData(const T& data, std::string_view pathName) {
  return Write(data, std::string(pathName) + std::to_string(data.SaveNameID) + ".data");
}

bool LocalDataManager::SaveDoll(const LocalRoleData& doll) { return Write(doll, DollFile::Path(doll.SaveNameID)); }

std::optional<LocalRoleData> LocalDataManager::ReadDoll(int number) {
  return ReadData<LocalRoleData>(DollFile::Path(number));
}

bool LocalDataManager::DeleteDoll(int number) { return DeleteData<LocalRoleData>(DollFile::Path(number)); }

template <class T>
bool LocalDataManager::Write(const T& data, std::string_view relative) {
  std::string error;
  auto path = Resolve(relative, error);
  if (!path) {
    platform::Log::Error("Write:" + error);
    return false;
  }
  // Cuts the root and its separator off again, leaving "BodyDir" for a doll and an empty string
  // for a file directly in the root.
  const std::string folder = std::filesystem::path(path->substr(root_.size() + 1)).parent_path().string();
  if (!platform::MakeRealFolders(root_, folder, error)) {
    platform::Log::Error("Write:" + error);
    return false;
  }
  std::vector<std::uint8_t> bytes = SaveRecordCodec::Encode(data);
  const std::uint64_t checksum = KnownFiles::Checksum(bytes);
  const std::optional<std::uint64_t> known = known_.Known(*path);
  // An empty optional never equals a checksum, so a file that is unknown or has changed on disk is
  // always written.
  if (known == checksum) return true;  // the file holds these very bytes
  // Must come before the write, while the old file is still in place. The last argument says that
  // this file is already known to hold a good record.
  if (!SaveBackup::KeepBeforeWrite(*path, bytes, Decodes<T>, known.has_value())) {
    platform::Log::Error("Write:" + *path + " does not read and could not be kept aside, so it is not replaced");
    return false;
  }
  if (!platform::WriteFileAtomically(*path,
                                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    platform::Log::Error("Write:could not write " + *path);
    // After a failed write the old checksum is no longer relied on, so the next save examines the
    // file again.
    known_.Forget(*path);
    return false;
  }
  known_.Remember(*path, checksum);
  return true;
}

// Tries the file itself first, then its backup. Only a file that is present but does not read or
// decode reaches the backup, and a good backup is also written back in the file's place when the
// damaged one could be moved aside.
template <class T>
std::optional<T> LocalDataManager::ReadData(std::string_view pathName) {
  std::string error;
  auto path = Resolve(pathName, error);
  if (!path) {
    platform::Log::Warn("Read:" + error);
    return std::nullopt;
  }
  std::error_code ec;
  // A missing file is not damage: a deleted doll stays deleted. Nor is a
  // planted link, which goes aside.
  if (!platform::MoveLinkAside(*path) || !std::filesystem::exists(*path, ec)) return std::nullopt;
  auto bytes = platform::ReadWholeFile(*path, platform::Links::Refuse);
  std::optional<T> data;
  if (!bytes)
    error = "could not read it";
  else
    data = Decode<T>(*bytes, error);
  if (data) {
    known_.Remember(*path, KnownFiles::Checksum(*bytes));
    return data;
  }
  // Dropped before the backup is tried, so a damaged file cannot pass as a good record if the
  // restore fails.
  known_.Forget(*path);
  platform::Log::Warn("Read:" + *path + " is damaged: " + error);
  const std::string backup = SaveBackup::PathFor(*path);
  auto kept = platform::ReadWholeFile(backup, platform::Links::Refuse);
  // Decode assigns to data inside the condition, so past this block data holds the backup's
  // record.
  if (!kept || !(data = Decode<T>(*kept, error))) {
    // Left where it is (a later save keeps it aside before replacing it).
    if (onLost) onLost(*path);
    return std::nullopt;
  }
  platform::Log::Warn("Read:" + *path + " restored from its backup copy");
  if (!SaveBackup::KeepDamaged(*path))
    platform::Log::Error("Read:" + *path + " is read from its backup but left as it is");
  else if (!platform::WriteFileAtomically(*path,
                                          std::string_view(reinterpret_cast<const char*>(kept->data()), kept->size())))
    platform::Log::Error("Write:could not write " + *path + " again from its backup");
  else
    known_.Remember(*path, KnownFiles::Checksum(*kept));
  // Also called when the file could not be written again: the caller still gets the backup's
  // record, and the next read goes through the same steps.
  if (onRestored) onRestored(*path);
  return data;
}

template <class T>
bool LocalDataManager::DeleteData(std::string_view pathName) {
  std::string error;
  auto path = Resolve(pathName, error);
  if (!path) {
    platform::Log::Error("Delete:" + error);
    return false;
  }
  // Forgotten whether or not the delete succeeds, so a later save of the same record does not rely
  // on the old entry.
  known_.Forget(*path);
  return SaveBackup::KeepBeforeDelete(*path, Decodes<T>);
}

void LocalDataManager::RemoveStaleTemporaryFiles() const {
  if (root_.empty()) return;
  // Every folder the save writers write temporaries in.
  const std::string dolls = "/" + std::string(DollFile::kFolder);
  for (const std::string& folder : {std::string(), dolls, std::string("/Backup"), dolls + "/Backup",
                                    std::string("/TestPrincessData"), std::string("/TestPrincessData/Backup")})
    platform::RemoveStaleTemporaryFiles(root_ + folder);
}

// Gives 0 for a missing or unreadable folder too; if the listing breaks off, the highest number
// found so far is returned.
int LocalDataManager::HighestDollNumber() const {
  int highest = 0;
  if (root_.empty()) return highest;
  std::error_code error;
  const std::string folder = root_ + "/" + std::string(DollFile::kFolder);
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // Older names count too: one whose rename failed still holds its number.
    std::optional<int> n = DollFile::ParseOlderName(it->path().filename().string());
    if (n && *n > highest) highest = *n;
  }
  return highest;
}

// Adds in 64 bits, so a stored counter at the top of int cannot overflow. Counter 4 with doll 7 on
// disk gives 8; counter -3 with no dolls gives 1.
std::optional<int> LocalDataManager::NextDollNumber(int storedCounter) const {
  const std::int64_t next = std::int64_t{std::max({storedCounter, HighestDollNumber(), 0})} + 1;
  if (next <= kMaxDollNumber) return static_cast<int>(next);
  std::error_code ec;
  // Reached only past the limit, for example with a stored counter of 999999. symlink_status does
  // not follow links, so even a link that points nowhere counts as a taken number.
  for (int n = 1; n <= kMaxDollNumber; ++n)
    if (!std::filesystem::exists(std::filesystem::symlink_status(root_ + "/" + DollFile::Path(n), ec)))
      return n;
  return std::nullopt;
}

// The template bodies are in this source file, so other files can link only against the types
// instantiated here; a new record type needs its own three lines.
template bool LocalDataManager::SaveData<LocalRoleData>(const LocalRoleData&, std::string_view);
template bool LocalDataManager::SaveData<LocalRoomData>(const LocalRoomData&, std::string_view);
template std::optional<LocalRoleData> LocalDataManager::ReadData<LocalRoleData>(std::string_view);
template std::optional<LocalRoomData> LocalDataManager::ReadData<LocalRoomData>(std::string_view);
template bool LocalDataManager::DeleteData<LocalRoleData>(std::string_view);
template bool LocalDataManager::DeleteData<LocalRoomData>(std::string_view);

}  // namespace foundation
