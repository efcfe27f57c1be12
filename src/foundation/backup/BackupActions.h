#pragma once
// The game's export and import of everything the player made: the room's
// export button, a zip dropped on the window (checked, then asked about in
// "ImportPanel"), and the command line's --export FILE and --import FILE
// (no question: the person typed it). An import first exports what is
// there now, then replaces all of it or nothing (ImportJournal).
#include <ctime>
#include <memory>
#include <string>

#include "foundation/backup/BackupArchive.h"

namespace platform {
class Engine;
class Store;
}  // namespace platform

namespace foundation {

class BackupActions {
 public:
  static constexpr int kRestoredText = 10970;
  // "A saved doll or the room could not be opened. A copy of it is kept."
  static constexpr int kLostText = 11312;
  static constexpr int kExportedText = 10971;
  static constexpr int kExportFailedText = 10972;
  static constexpr int kBadFileText = 10973;
  static constexpr int kImportedText = 10977;
  static constexpr int kNoBackupText = 11099;

  // "dollhouse-backup-YYYY-MM-DD-HHMM.zip" of a local time.
  static std::string DefaultFileName(const std::tm& local);
  // That name for now in the documents folder; "-2", "-3", ... go before
  // ".zip" when a file of the name is there. Empty without a folder.
  static std::string DefaultPath();

  // The most recently written "dollhouse-backup-*.zip" in `folder`; empty
  // when there is none.
  static std::string NewestBackupIn(const std::string& folder);

  // Writes the dolls and room under `root` and the store to `path`.
  static bool Export(const std::string& root, const platform::Store& store, const std::string& path, std::string& error);
  // Checks the whole file, makes an export of the present state into the
  // documents folder, then applies the file. False with `error` when
  // anything stopped it (nothing changed then, unless the journal says the
  // next start finishes it).
  static bool Import(const std::string& root, platform::Store& store, const BackupContents& contents,
                     std::string& error);

  // In the running game: to the default path, with a toast saying where.
  // The path written, or empty when it failed.
  static std::string ExportWithToast(platform::Engine& engine);
  // A bad file gets one toast and a log line naming the problem; a good one
  // opens the question.
  static void OfferImport(platform::Engine& engine, const std::string& path);
  // The parents' restore: offers the newest backup of the documents folder,
  // or says there is none.
  static void OfferNewestImport(platform::Engine& engine);
  // After "Yes": closes the screens that write saves (they save as they go),
  // imports and starts the game anew; a failed import opens the screen after
  // import again.
  static void ImportInGame(platform::Engine& engine, std::shared_ptr<const BackupContents> contents);

  // What an import in game closes first, and opens again when it fails,
  // named by the features that own the screens: those that write saves or
  // progress when they close, and the one the player comes back to.
  static void CloseBeforeImport(std::string screen);
  static void OpenAfterImport(std::string screen);

  // --export / --import; the process's exit code.
  static int RunCommand(platform::Engine& engine, const std::string& exportPath, const std::string& importPath);
};

}  // namespace foundation
