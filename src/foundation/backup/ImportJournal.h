#pragma once
// Puts a checked backup in place of the player's dolls, room and stored
// progress, all of it or nothing, even when the process is killed half-way.
// Everything new is first written to "Import.stage" in the data folder;
// renaming that to "Import.pending" is the moment the import happens; the
// files and the store are then replaced from it and it is removed. At
// start-up, Recover drops a stage (the old state stays) and finishes a
// pending import (the new state wins), so after a kill the game only ever
// sees the old state or the new one. Replaced and dropped saves keep their
// last version as backup copies (SaveBackup).
#include <functional>
#include <string>
#include <string_view>

#include "foundation/backup/BackupArchive.h"

namespace platform {
class Store;
}

namespace foundation {

class ImportJournal {
 public:
  static constexpr std::string_view kStage = "Import.stage";
  static constexpr std::string_view kPending = "Import.pending";
  static constexpr std::string_view kDone = "Import.done";

  // `progress` is told after each step that reached the disk (for the kill
  // test and nothing else). False (logged, with `error`) when the import
  // did not happen, or did not finish (the next start-up finishes it).
  static bool Apply(const std::string& root, platform::Store& store, const BackupContents& contents,
                    std::string& error, const std::function<void()>& progress = {});
  // Before anything reads the saves or the store.
  static void Recover(const std::string& root, platform::Store& store);

  // Apply's three parts, in this order, for a caller that does the file
  // work away from the main thread: Stage and FinishFiles touch files only,
  // FinishStore the store only. Each false (logged) stops the import.
  static bool Stage(const std::string& root, const BackupContents& contents, std::string& error,
                    const std::function<void()>& progress = {});
  static bool FinishStore(const std::string& root, platform::Store& store, std::string& error,
                          const std::function<void()>& progress = {});
  static bool FinishFiles(const std::string& root, std::string& error, const std::function<void()>& progress = {});
};

}  // namespace foundation
