#pragma once
// One previous generation of every save file, kept in a folder "Backup"
// beside it ("BodyDir/Backup/BodySave_3.data", "Backup/RoomSave_0.data"),
// written with the same atomic write. Only a file that still reads as a
// record is kept, so a damaged file never replaces a good backup.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace foundation {

class SaveBackup {
 public:
  static constexpr std::string_view kFolder = "Backup";
  // Whether some bytes read as the record the file should hold.
  using Check = std::function<bool(std::span<const std::uint8_t>)>;

  static std::string PathFor(const std::string& path);
  // Before `path` is replaced by `next`: copies its present bytes to the
  // backup when they read as a record and differ from `next` (saving the
  // same room twice keeps the older generation). False (logged) when the
  // copy failed; the save goes on regardless.
  static bool KeepBeforeWrite(const std::string& path, std::span<const std::uint8_t> next, const Check& good);
  // Before `path` is deleted: moves it to its backup when it reads as a
  // record, else removes it. False (logged) when the file is still there.
  static bool KeepBeforeDelete(const std::string& path, const Check& good);
};

}  // namespace foundation
