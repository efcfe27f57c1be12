#pragma once
// Writes and reads the save files under the persistent-data folder: dolls
// (DollFile::Path), the room ("RoomSave_0.data") and the
// preset princesses ("TestPrincessData/Princess_" + n + ".data"). A save
// replaces the whole file atomically, so a crash leaves the old file or the
// new one, never a torn one. Paths are relative to the folder; a run of "/"
// counts as one separator, and "." or ".." parts or backslashes are refused,
// so a name taken from a folder listing or from content cannot leave it.
// Each replaced or deleted file leaves its last good version in a "Backup"
// folder beside it (SaveBackup), and a damaged file reads from there.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/SingleTon.h"
#include "foundation/save/KnownFiles.h"
#include "foundation/save/LocalRoleData.h"
#include "foundation/save/LocalRoomData.h"

namespace foundation {

class LocalDataManager : public SingleTon<LocalDataManager> {
 public:
  // The persistent-data folder; start-up sets it before any save or read.
  void SetRoot(std::string persistentDataPath) { root_ = std::move(persistentDataPath); }
  const std::string& Root() const { return root_; }

  // Writes `data` to Root + "/" + pathName + data.SaveNameID + ".data",
  // creating its folder when missing. On failure logs "Write:" and the
  // reason and returns false; the previous file, if any, is left untouched.
  // T is LocalRoleData or LocalRoomData.
  template <class T>
  bool SaveData(const T& data, std::string_view pathName);

  // Reads Root + "/" + pathName. Nothing when the file is missing (silently),
  // unreadable, damaged or holding another record (each logged with the
  // file's path; the file is kept aside as damaged, and read from its
  // backup when that reads). T is LocalRoleData or LocalRoomData.
  template <class T>
  std::optional<T> ReadData(std::string_view pathName);
  // Deletes Root + "/" + pathName, keeping it as the backup when it reads
  // as a T. False (logged) when the file is still there.
  template <class T>
  bool DeleteData(std::string_view pathName);

  // SaveData, ReadData and DeleteData of a doll's file (DollFile::Path).
  bool SaveDoll(const LocalRoleData& doll);
  std::optional<LocalRoleData> ReadDoll(int number);
  bool DeleteDoll(int number);

  // Told the path of a damaged or unreadable file that was just restored
  // from its backup (the game shows a toast).
  std::function<void(const std::string& path)> onRestored;
  // Told the path of a damaged or unreadable file that had no good backup
  // (kept aside as damaged; the game tells the player once).
  std::function<void(const std::string& path)> onLost;

  // Removes the temporaries of interrupted saves; called at start.
  void RemoveStaleTemporaryFiles() const;
  // The highest number of the doll files present, or 0, so a new doll's
  // number never names a file that is there.
  int HighestDollNumber() const;
  // Doll numbers are 1 to kMaxDollNumber: far more dolls than a player
  // makes, far from where adding one overflows.
  static constexpr int kMaxDollNumber = 999999;
  // The number for a new doll: one past the stored counter and past every
  // doll file, or, once that passes kMaxDollNumber, the lowest number no
  // doll file has. Never negative, never one a doll has; nothing only when
  // every number is taken.
  std::optional<int> NextDollNumber(int storedCounter) const;

 private:
  // Writes `data` to Root + "/" + relative.
  template <class T>
  bool Write(const T& data, std::string_view relative);
  // The full path, or nullopt (with `error` set) for a path that is refused.
  std::optional<std::string> Resolve(std::string_view relative, std::string& error) const;

  std::string root_;
  KnownFiles known_;
};

}  // namespace foundation
