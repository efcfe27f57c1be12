#include "foundation/panels/StoreAlert.h"

#include "foundation/backup/BackupActions.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/Toast.h"
#include "foundation/panels/ToastType.h"
#include "foundation/ports/Backups.h"
#include "foundation/ports/GrownUpGate.h"
#include "foundation/store/PrefsData.h"
#include "platform/system/UserFolders.h"

namespace foundation {

void StoreAlert::Update() {
  PrefsData& prefs = PrefsData::Instance();
  if (prefs.KeepsWrites()) notKeptTold_ = false;
  PanelController& panels = PanelController::Instance();
  // Told on a screen, one toast at a time.
  if (panels.LastScreen().empty() || panels.Find(Toast::kName)) return;
  if (prefs.StartedOver() && !startedOverTold_) {
    startedOverTold_ = true;
    const std::string folder = platform::DocumentsFolder();
    const bool haveBackup = !folder.empty() && !BackupActions::NewestBackupIn(folder).empty();
    const bool canRestore = haveBackup && ports::Backups::Get().CanRestore();
    panels.Open(Toast::kName, {ToastType::LangID, canRestore ? kStartedOverWithBackupText : kStartedOverText});
    if (canRestore) ports::GrownUpGate::Get().Ask([] { ports::Backups::Get().Restore(); });
    return;
  }
  if (prefs.KeepsWrites() || notKeptTold_) return;
  notKeptTold_ = true;
  panels.Open(Toast::kName, {ToastType::LangID, kProgressNotKeptText});
}

}  // namespace foundation
