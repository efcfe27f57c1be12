/*
 * Applies a backup through a journal of folders under root, and completes or discards what an
 * earlier run left. Stage writes the new state and commits it by a rename; FinishStore and then
 * FinishFiles put it into place, and both Apply and Recover go through that pair. The folders on
 * disk carry the state between the steps, so the finishing steps read from the pending folder and
 * can be repeated. FinishStore goes first because FinishFiles closes the journal, which holds the
 * store's new values.
 */
#include "foundation/backup/ImportJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <system_error>

#include "foundation/save/DollFile.h"
#include "foundation/save/SaveBackup.h"
#include "foundation/save/SaveRecordCodec.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/PlantedLinks.h"
#include "platform/store/Store.h"

namespace foundation {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRoomFile = "RoomSave_0.data";
constexpr const char* kStoreFile = "store.json";

// A view without a copy, valid while the vector lives unchanged.
std::string_view View(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A rename lives in the folder's entry list; it is only durable once the
// folder is flushed too.
void FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) platform::Log::Warn("Import: could not flush folder " + folder);
  if (fd >= 0) ::close(fd);
}

bool IsRole(std::span<const std::uint8_t> bytes) {
  std::string ignored;
  return SaveRecordCodec::DecodeRole(bytes, ignored).has_value();
}

bool IsRoom(std::span<const std::uint8_t> bytes) {
  std::string ignored;
  return SaveRecordCodec::DecodeRoom(bytes, ignored).has_value();
}

// Writes a save in place, keeping its last version as the backup.
bool Replace(const std::string& path, const std::vector<std::uint8_t>& bytes, const SaveBackup::Check& good) {
  // Must run before the write, while the old version is still at path.
  SaveBackup::KeepBeforeWrite(path, bytes, good);
  return platform::WriteFileAtomically(path, View(bytes));
}

}  // namespace

bool ImportJournal::Apply(const std::string& root, platform::Store& store, const BackupContents& contents,
                          std::string& error, const std::function<void()>& progress) {
  // A leftover pending folder has to be dealt with first: renaming the new stage onto a folder
  // that is not empty would fail.
  Recover(root, store);
  return Stage(root, contents, error, progress) && FinishStore(root, store, error, progress) &&
         FinishFiles(root, error, progress);
}

bool ImportJournal::Stage(const std::string& root, const BackupContents& contents, std::string& error,
                          const std::function<void()>& progress) {
  auto step = [&] {
    if (progress) progress();
  };
  const std::string stage = root + "/" + std::string(kStage);
  std::error_code ec;
  if (!platform::MakeRealFolders(root, std::string(kStage) + "/BodyDir", error)) return false;
  auto stageFile = [&](const std::string& name, std::string_view bytes) {
    if (platform::WriteFileAtomically(stage + "/" + name, bytes)) {
      step();
      return true;
    }
    error = "cannot write " + stage + "/" + name;
    return false;
  };
  // store.json is written even when the store is empty, because FinishStore drops a journal it
  // cannot read one from. Without a room no file is written, which FinishFiles takes to mean that
  // the present room goes.
  bool staged = stageFile(kStoreFile, BackupArchive::StoreJson(contents.store));
  if (staged && contents.room) staged = stageFile(kRoomFile, View(*contents.room));
  for (auto it = contents.dolls.begin(); staged && it != contents.dolls.end(); ++it)
    staged = stageFile(DollFile::Path(it->first), View(it->second));
  if (staged) {
    // Flushed from the inside out and before the rename, so that a committed journal does not lack
    // entries after a power cut.
    FlushFolder(stage + "/BodyDir");
    FlushFolder(stage);
    // The import happens here: from now on a start-up finishes it.
    fs::rename(stage, root + "/" + std::string(kPending), ec);
    if (ec) error = "cannot commit the import: " + ec.message();
  }
  if (!staged || ec) {
    platform::Log::Error("Import: " + error + "; nothing was changed");
    fs::remove_all(stage, ec);
    return false;
  }
  // Makes the rename itself durable before the store and the saves are touched.
  FlushFolder(root);
  step();
  return true;
}

void ImportJournal::Recover(const std::string& root, platform::Store& store) {
  std::error_code ec;
  const std::string stage = root + "/" + std::string(kStage);
  // The stage folder loses this name at the commit, so finding it means the commit was not
  // reached.
  if (fs::exists(stage, ec)) {
    platform::Log::Warn("Import: an unfinished import was dropped; nothing was changed");
    fs::remove_all(stage, ec);
  }
  // Left by a kill after FinishFiles had closed the journal. It must go before FinishFiles runs
  // again, whose rename onto a filled folder would fail.
  fs::remove_all(root + "/" + std::string(kDone), ec);
  if (fs::exists(root + "/" + std::string(kPending), ec)) {
    platform::Log::Warn("Import: finishing an import that was interrupted");
    std::string error;
    // On failure the pending folder stays for the next start, unless FinishStore found it damaged
    // and removed it.
    if (!FinishStore(root, store, error, {}) || !FinishFiles(root, error, {})) platform::Log::Error("Import: " + error);
  }
}

bool ImportJournal::FinishStore(const std::string& root, platform::Store& store, std::string& error,
                                const std::function<void()>& progress) {
  const std::string pending = root + "/" + std::string(kPending);
  auto storeText = platform::ReadTextFile(pending + "/" + kStoreFile);
  auto values = storeText ? BackupArchive::ParseStoreJson(*storeText, error) : std::nullopt;
  if (!values) {
    // Only this program writes the journal; a damaged one cannot be finished.
    error = "the pending import is damaged (" + error + "); it was dropped";
    std::error_code ec;
    fs::remove_all(pending, ec);
    return false;
  }
  // Done again after a kill, each step gives the same result.
  if (!store.ReplaceAll(*values)) {
    error = "the stored progress could not be replaced; the next start tries again";
    return false;
  }
  if (progress) progress();
  return true;
}

bool ImportJournal::FinishFiles(const std::string& root, std::string& error, const std::function<void()>& progress) {
  auto step = [&] {
    if (progress) progress();
  };
  const std::string pending = root + "/" + std::string(kPending);
  std::error_code ec;
  const std::string roomPath = root + "/" + kRoomFile;
  if (auto room = platform::ReadWholeFile(pending + "/" + kRoomFile)) {
    if (!Replace(roomPath, *room, IsRoom)) {
      error = "cannot write the room; the next start tries again";
      return false;
    }
  } else if (fs::exists(roomPath, ec)) {
    SaveBackup::KeepBeforeDelete(roomPath, IsRoom);
  }
  step();
  const std::string dolls = root + "/BodyDir";
  std::string folderError;
  if (!platform::MakeRealFolders(root, "BodyDir", folderError)) platform::Log::Error("Import: " + folderError);
  // With dolls 1, 2 and 3 on disk and 2 and 4 in the journal, 1 and 3 leave while 2 and 4 are
  // written.
  std::set<std::string> incoming;
  for (fs::directory_iterator it(pending + "/BodyDir", ec), end; !ec && it != end; it.increment(ec))
    incoming.insert(it->path().filename().string());
  std::vector<std::string> leaving;
  // Names are gathered first and handled after the loop, because changes to a folder during its
  // listing may or may not show up in it. Files not named like a doll are passed over.
  for (fs::directory_iterator it(dolls, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (DollFile::Parse(name) && !incoming.count(name)) leaving.push_back(name);
  }
  for (const std::string& name : leaving) SaveBackup::KeepBeforeDelete(dolls + "/" + name, IsRole);
  for (const std::string& name : incoming) {
    auto bytes = platform::ReadWholeFile(pending + "/BodyDir/" + name);
    if (!bytes || !Replace(dolls + "/" + name, *bytes, IsRole)) {
      error = "cannot write doll " + name + "; the next start tries again";
      return false;
    }
    step();
  }
  // The new dolls' folder entries must be on disk before the journal that could write them again
  // is closed.
  FlushFolder(dolls);
  // Renamed in one step before it is emptied: a half-removed journal must
  // never be finished again.
  const std::string done = root + "/" + std::string(kDone);
  fs::rename(pending, done, ec);
  if (ec) {
    // Whole still, so finishing it again at the next start changes nothing.
    platform::Log::Warn("Import: could not close the journal: " + ec.message());
    return true;
  }
  FlushFolder(root);
  // The import is complete by now, so a failed removal is only logged; the next Recover tries to
  // clear the folder again.
  fs::remove_all(done, ec);
  if (ec) platform::Log::Warn("Import: could not remove " + done + ": " + ec.message());
  step();
  return true;
}

}  // namespace foundation
