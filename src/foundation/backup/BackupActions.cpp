#include "foundation/backup/BackupActions.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "foundation/backup/ImportJournal.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "foundation/startup/StartupNotice.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/system/UserFolders.h"

namespace foundation {

namespace {

// The screens that write saves or progress when they close.
constexpr const char* kWritingScreens[] = {"DressPanel", "RoomPanel", "DicePanel"};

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

void ToastId(int id) { PanelController::Instance().Open("Toast", {ToastType::LangID, id}); }

std::string Format(std::string text, const std::string& value) {
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

platform::Routine ImportWhenClosed(platform::Engine& engine, std::shared_ptr<const BackupContents> contents) {
  auto& panels = PanelController::Instance();
  for (const char* name : kWritingScreens) panels.Close(name);
  co_await platform::Until([&panels] {
    for (const char* name : kWritingScreens)
      if (panels.Find(name)) return false;
    return true;
  });
  std::string error;
  if (!BackupActions::Import(engine.paths().persistentData, engine.store(), *contents, error)) {
    panels.Open("RoomPanel");
    ToastId(BackupActions::kBadFileText);
    co_return;
  }
  // Every screen, setting and cache read the old state: the game starts anew.
  StartupNotice::Leave(BackupActions::kImportedText);
  engine.RequestRestart();
}

}  // namespace

std::string BackupActions::DefaultFileName(const std::tm& local) {
  char text[64];
  std::strftime(text, sizeof text, "dollhouse-backup-%Y-%m-%d-%H%M.zip", &local);
  return text;
}

std::string BackupActions::DefaultPath() {
  const std::string folder = platform::DocumentsFolder();
  if (folder.empty()) return {};
  const std::string name = DefaultFileName(LocalNow());
  const std::string stem = name.substr(0, name.size() - 4);
  std::string path = folder + "/" + name;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(path, ec); ++n) path = folder + "/" + stem + "-" + std::to_string(n) + ".zip";
  return path;
}

std::string BackupActions::NewestBackupIn(const std::string& folder) {
  // By time written, not by name: "-2" copies of one minute sort before it.
  std::string newest;
  std::filesystem::file_time_type newestTime;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("dollhouse-backup-") || !name.ends_with(".zip") || !entry.is_regular_file(ec)) continue;
    const auto time = entry.last_write_time(ec);
    if (ec) continue;
    if (newest.empty() || time > newestTime) {
      newest = entry.path().string();
      newestTime = time;
    }
  }
  return newest;
}

bool BackupActions::Export(const std::string& root, const platform::Store& store, const std::string& path,
                           std::string& error) {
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
  if (!ImportJournal::Apply(root, store, contents, error)) return false;
  platform::Log::Info("Import: " + std::to_string(contents.dolls.size()) + " dolls, " + (contents.room ? "the room" : "no room") + " and " +
                      std::to_string(contents.store.size()) + " stored values put in place; the state before is in " +
                      before);
  return true;
}

void BackupActions::ExportWithToast(platform::Engine& engine) {
  const std::string path = DefaultPath();
  std::string error = "no documents folder";
  if (path.empty() || !Export(engine.paths().persistentData, engine.store(), path, error)) {
    ToastId(kExportFailedText);
    return;
  }
  ToastText(Format(LanguageManager::Instance().Text(kExportedText), path));
}

void BackupActions::OfferImport(platform::Engine&, const std::string& path) {
  std::string error;
  auto contents = BackupArchive::Read(path, error);
  if (!contents) {
    platform::Log::Error("Import: " + path + " refused: " + error);
    ToastId(kBadFileText);
    return;
  }
  PanelController::Instance().Open("ImportPanel",
                                   {std::make_shared<const BackupContents>(std::move(*contents))});
}

void BackupActions::OfferNewestImport(platform::Engine& engine) {
  const std::string folder = platform::DocumentsFolder();
  const std::string path = folder.empty() ? std::string() : NewestBackupIn(folder);
  if (path.empty()) {
    platform::Log::Info("Import: no backup copy in the documents folder \"" + folder + "\"");
    ToastId(kNoBackupText);
    return;
  }
  OfferImport(engine, path);
}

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
    std::printf("Imported %zu dolls from %s\n", contents->dolls.size(), importPath.c_str());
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
