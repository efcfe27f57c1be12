#include "foundation/backup/BackupActions.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <system_error>
#include <vector>

#include "foundation/backup/ImportJournal.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/LoadingPanel.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/StartupNotice.h"
#include "foundation/panels/ToastType.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Threads.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/system/UserFolders.h"

namespace foundation {

namespace {

// Named by the features that own the screens.
std::vector<std::string> beforeImport_;
std::string afterImport_;

// Uses localtime_r because it fills a buffer of our own; localtime would hand out a shared static
// one.
std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string DateText(const std::tm& local) {
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

void ToastText(std::string text) { PanelController::Instance().Open("Toast", {ToastType::Text, std::move(text)}); }

// The state before is worth keeping only when the import changed something,
// that is when a start-up will finish it.
void DropStateBeforeIfUnchanged(const std::string& root, const std::string& before) {
  std::error_code ec;
  if (!std::filesystem::exists(root + "/" + std::string(ImportJournal::kPending), ec) &&
      std::filesystem::remove(before, ec))
    platform::Log::Info("Import: nothing was changed, so " + before + " is removed again");
}

void ToastId(int id) { PanelController::Instance().Open("Toast", {ToastType::LangID, id}); }

// Replaces the first "{0}" and no later one; a text without the mark comes back unchanged, so a
// translation lacking it still shows.
std::string Format(std::string text, const std::string& value) {
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// Work on files that would hold the window still (a thousand dolls take a
// second) runs on its own thread while the frames go on, and the progress
// window shows how far it is. The work touches files only, never the store.
struct FileWork {
  std::atomic<int> steps = 0;
  int total = 0;
  // Last, so it is destroyed first: that waits for the thread, which counts steps.
  std::future<void> done;
};

std::shared_ptr<FileWork> StartFileWork(int total, std::function<void(std::atomic<int>& steps)> work) {
  auto job = std::make_shared<FileWork>();
  job->total = total;
  if (platform::ThreadsAvailable()) {
    try {
      job->done = std::async(std::launch::async, [job = job.get(), work] { work(job->steps); });
      return job;
    } catch (const std::system_error&) {
      // No thread to be had: done at once, below.
    }
  }
  work(job->steps);
  std::promise<void> done;
  done.set_value();
  job->done = done.get_future();
  return job;
}

// (Shared parameters only: GCC 12 destroys a coroutine's by-value string twice.)
// Waits at least a frame: a nested routine that ends without ever waiting
// resumes its caller too early. On the manual clock a frame is a fixed
// step whatever the wall time, so the work is waited for within the frame
// and scripted runs repeat exactly.
platform::Routine WaitShowingProgress(platform::Engine& engine, std::shared_ptr<FileWork> job) {
  if (engine.clock().mode() == platform::Clock::Mode::Manual) job->done.wait();
  float shown = -1;
  do {
    const float part = job->total > 0 ? std::min(1.0f, float(job->steps.load()) / float(job->total)) : 0.0f;
    // Each opening restarts the bar's fill; a few steps are enough to see it move.
    if (part >= shown + 0.05f) {
      shown = part;
      PanelController::Instance().Open(LoadingPanel::kName, {part});
    }
    co_await platform::NextFrame();
  } while (job->done.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
}

platform::Routine ImportWhenClosed(platform::Engine& engine, std::shared_ptr<const BackupContents> contents) {
  auto& panels = PanelController::Instance();
  for (const std::string& name : beforeImport_) panels.Close(name);
  co_await platform::Until([&panels] {
    for (const std::string& name : beforeImport_)
      if (panels.Find(name)) return false;
    return true;
  });
  const std::string root = engine.paths().persistentData;
  platform::Store& store = engine.store();
  auto fail = [&panels](const std::string& error) {
    platform::Log::Error("Import: " + error);
    panels.Close(LoadingPanel::kName);
    if (afterImport_.empty())
      platform::Log::Error("Import: no screen to open afterwards");
    else
      panels.Open(afterImport_);
    ToastId(BackupActions::kBadFileText);
  };
  // What is there now goes out first, so an import can always be undone.
  const std::string before = BackupActions::DefaultPath();
  if (before.empty()) {
    fail("no documents folder for the state before, so nothing was imported");
    co_return;
  }
  auto present = std::make_shared<const BackupContents>(BackupArchive::Collect(root, store, DateText(LocalNow())));
  const int total = 2 * int(contents->dolls.size()) + 6;
  auto error = std::make_shared<std::string>();
  auto staged = std::make_shared<bool>(false);
  auto stage = StartFileWork(total, [=](std::atomic<int>& steps) {
    *staged = BackupArchive::Write(before, *present, *error) &&
              ImportJournal::Stage(root, *contents, *error, [&steps] { ++steps; });
  });
  co_await WaitShowingProgress(engine, stage);
  if (!*staged || !ImportJournal::FinishStore(root, store, *error)) {
    DropStateBeforeIfUnchanged(root, before);
    fail(*error);
    co_return;
  }
  auto finished = std::make_shared<bool>(false);
  auto finish = StartFileWork(total, [=](std::atomic<int>& steps) {
    steps = int(contents->dolls.size()) + 3;
    *finished = ImportJournal::FinishFiles(root, *error, [&steps] { ++steps; });
  });
  co_await WaitShowingProgress(engine, finish);
  // Failing here, the journal is finished at the next start.
  if (!*finished) platform::Log::Error("Import: " + *error);
  platform::Log::Info("Import: " + std::to_string(contents->dolls.size()) + " dolls put in place; the state before is in " + before);
  // Every screen, setting and cache read the old state: the game starts anew.
  StartupNotice::Leave(*finished ? BackupActions::kImportedText : BackupActions::kBadFileText);
  engine.RequestRestart();
}

// Decoding a large backup takes a while too: off the drop handler.
platform::Routine OfferWhenRead(platform::Engine& engine, std::shared_ptr<const std::string> path) {
  auto contents = std::make_shared<std::optional<BackupContents>>();
  auto error = std::make_shared<std::string>();
  // Named, not a temporary of the co_await: GCC 12 destroys those twice.
  auto read = StartFileWork(0, [=](std::atomic<int>&) { *contents = BackupArchive::Read(*path, *error); });
  co_await WaitShowingProgress(engine, read);
  PanelController::Instance().Close(LoadingPanel::kName);
  if (!*contents) {
    platform::Log::Error("Import: " + *path + " refused: " + *error);
    ToastId(BackupActions::kBadFileText);
    co_return;
  }
  PanelController::Instance().Open("ImportPanel", {std::make_shared<const BackupContents>(std::move(**contents))});
}

}  // namespace

void BackupActions::CloseBeforeImport(std::string screen) {
  if (std::find(beforeImport_.begin(), beforeImport_.end(), screen) == beforeImport_.end())
    beforeImport_.push_back(std::move(screen));
}

void BackupActions::OpenAfterImport(std::string screen) { afterImport_ = std::move(screen); }

std::string BackupActions::DefaultFileName(const std::tm& local) {
  char text[64];
  std::strftime(text, sizeof text, "dollhouse-backup-%Y-%m-%d-%H%M.zip", &local);
  return text;
}

std::string BackupActions::DefaultPath() {
  const std::string folder = platform::DocumentsFolder();
  if (folder.empty()) return {};
  const std::string name = DefaultFileName(LocalNow());
  // Drops the four characters of ".zip" so a number can go between the stem and the ending.
  const std::string stem = name.substr(0, name.size() - 4);
  std::string path = folder + "/" + name;
  std::error_code ec;
  // Counting starts at 2: with the plain name and "-2" taken, the result ends in "-3.zip". On an
  // error exists gives false, which ends the loop with the current name instead of running on.
  for (int n = 2; std::filesystem::exists(path, ec); ++n) path = folder + "/" + stem + "-" + std::to_string(n) + ".zip";
  return path;
}

std::string BackupActions::NewestBackupIn(const std::string& folder) {
  // By time written, not by name: "-2" copies of one minute sort before it.
  std::string newest;
  std::filesystem::file_time_type newestTime;
  std::error_code ec;
  // With an error code, a folder that cannot be opened gives an empty listing, and so an empty
  // result.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("dollhouse-backup-") || !name.ends_with(".zip") || !entry.is_regular_file(ec)) continue;
    const auto time = entry.last_write_time(ec);
    if (ec) continue;
    // The empty check lets the first match in without comparing it to newestTime, whose starting
    // value is just the clock's epoch and may lie after real file times. Of files with equal
    // times, the first one met stays.
    if (newest.empty() || time > newestTime) {
      newest = entry.path().string();
      newestTime = time;
    }
  }
  return newest;
}

bool BackupActions::Export(const std::string& root, const platform::Store& store, const std::string& path,
                           std::string& error) {
  // Collect leaves out saves that do not decode and does not fail for them, so only the write
  // below can make an export fail.
  const BackupContents contents = BackupArchive::Collect(root, store, DateText(LocalNow()));
  if (!BackupArchive::Write(path, contents, error)) {
    platform::Log::Error("Export: " + error);
    return false;
  }
  platform::Log::Info("Export: " + std::to_string(contents.dolls.size()) + " dolls, " + (contents.room ? "the room" : "no room") + " and " +
                      std::to_string(contents.store.size()) + " stored values written to " + path);
  return true;
}

bool BackupActions::Import(const std::string& root, platform::Store& store, const BackupContents& contents,
                           std::string& error) {
  // What is there now goes out first, so an import can always be undone.
  const std::string before = DefaultPath();
  if (before.empty() || !Export(root, store, before, error)) {
    error = "the present state could not be exported first (" + (before.empty() ? "no documents folder" : error) +
            "), so nothing was imported";
    platform::Log::Error("Import: " + error);
    return false;
  }
  if (!ImportJournal::Apply(root, store, contents, error)) {
    DropStateBeforeIfUnchanged(root, before);
    return false;
  }
  platform::Log::Info("Import: " + std::to_string(contents.dolls.size()) + " dolls, " + (contents.room ? "the room" : "no room") + " and " +
                      std::to_string(contents.store.size()) + " stored values put in place; the state before is in " +
                      before);
  return true;
}

std::string BackupActions::ExportWithToast(platform::Engine& engine) {
  const std::string path = DefaultPath();
  std::string error = "no documents folder";
  if (path.empty() || !Export(engine.paths().persistentData, engine.store(), path, error)) {
    ToastId(kExportFailedText);
    return {};
  }
  // The file name only: a whole path does not fit the toast and means little to a parent.
  ToastText(Format(LanguageManager::Instance().Text(kExportedText), std::filesystem::path(path).filename().string()));
  return path;
}

void BackupActions::OfferImport(platform::Engine& engine, const std::string& path) {
  engine.routines().Start(engine.scene().root(), OfferWhenRead(engine, std::make_shared<const std::string>(path)));
}

void BackupActions::OfferNewestImport(platform::Engine& engine) {
  const std::string folder = platform::DocumentsFolder();
  // An empty folder name means there is no documents folder, so the search is skipped and both
  // cases end in the same toast.
  const std::string path = folder.empty() ? std::string() : NewestBackupIn(folder);
  if (path.empty()) {
    platform::Log::Info("Import: no backup copy in the documents folder \"" + folder + "\"");
    ToastId(kNoBackupText);
    return;
  }
  OfferImport(engine, path);
}

// Returns as soon as the routine is started; the outcome reaches the player as a toast, not the
// caller as a value.
void BackupActions::ImportInGame(platform::Engine& engine, std::shared_ptr<const BackupContents> contents) {
  engine.routines().Start(engine.scene().root(), ImportWhenClosed(engine, std::move(contents)));
}

int BackupActions::RunCommand(platform::Engine& engine, const std::string& exportPath, const std::string& importPath) {
  const std::string& root = engine.paths().persistentData;
  ImportJournal::Recover(root, engine.store());
  std::string error;
  if (!importPath.empty()) {
    auto contents = BackupArchive::Read(importPath, error);
    if (!contents) {
      std::fprintf(stderr, "Cannot import %s: %s. Nothing was changed.\n", importPath.c_str(), error.c_str());
      platform::Log::Error("Import: " + importPath + " refused: " + error);
      return 1;
    }
    if (!Import(root, engine.store(), *contents, error)) {
      std::fprintf(stderr, "Cannot import %s: %s\n", importPath.c_str(), error.c_str());
      return 1;
    }
    std::printf("Imported %zu %s from %s\n", contents->dolls.size(), contents->dolls.size() == 1 ? "doll" : "dolls",
                importPath.c_str());
  }
  if (!exportPath.empty()) {
    if (!Export(root, engine.store(), exportPath, error)) {
      std::fprintf(stderr, "Cannot export to %s: %s\n", exportPath.c_str(), error.c_str());
      return 1;
    }
    std::printf("Exported to %s\n", exportPath.c_str());
  }
  return 0;
}

}  // namespace foundation
