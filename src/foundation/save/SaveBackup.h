#pragma once
// One previous generation of every save file, kept in a folder "Backup"
// beside it ("BodyDir/Backup/BodySave_3.data", "Backup/RoomSave_0.data"),
// written with the same atomic write. Only a file that still reads as a
// record is kept, so a damaged file never replaces a good backup. A file
// that does not read is moved to a folder "Damaged" beside it instead
// ("Damaged/<time>-BodySave_3.data"), the newest few kept, so nothing the
// game could not read is ever overwritten without a copy.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace foundation {

class SaveBackup {
 public:
  static constexpr std::string_view kFolder = "Backup";
  static constexpr std::string_view kDamagedFolder = "Damaged";
  static constexpr std::size_t kDamagedKept = 5;
  // Whether some bytes read as the record the file should hold.
  using Check = std::function<bool(std::span<const std::uint8_t>)>;

  static std::string PathFor(const std::string& path);
  // Before `path` is replaced by `next`: copies its present bytes to the
  // backup when they read as a record and differ from `next` (saving the
  // same room twice keeps the older generation; a failed copy is logged and
  // the save goes on), or keeps them as damaged when they do not read.
  // False only when damaged bytes could not be kept: the file must then not
  // be overwritten.
  // `knownGood`: the save writer knows the present file holds a good record
  // other than `next`, so it is not read again. The backup is a second name
  // of the present file (a hard link) where the file system allows, else a
  // copy.
  static bool KeepBeforeWrite(const std::string& path, std::span<const std::uint8_t> next, const Check& good,
                              bool knownGood = false);
  // Before `path` is deleted: moves it to its backup when it reads as a
  // record, else removes it. False (logged) when the file is still there.
  static bool KeepBeforeDelete(const std::string& path, const Check& good);
  // Moves a file that does not read to the damaged folder beside it and
  // drops the oldest there beyond kDamagedKept. False (logged) when it is
  // still in place.
  static bool KeepDamaged(const std::string& path);
};

}  // namespace foundation
