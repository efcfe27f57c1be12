/*
 * Waits, update by update, until a screen is open and no toast is showing, then tells of the fresh
 * start and does nothing more once told_ is set.
 */
#include "foundation/backup/StartedAfreshNotice.h"

#include "foundation/backup/BackupActions.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/Toast.h"
#include "foundation/panels/ToastType.h"
#include "foundation/ports/Backups.h"
#include "foundation/ports/GrownUpGate.h"
#include "foundation/store/PrefsData.h"
#include "platform/system/UserFolders.h"

namespace foundation {

void StartedAfreshNotice::Update() {
  if (told_ || !PrefsData::Instance().StartedOver()) return;
  PanelController& panels = PanelController::Instance();
  // Told on a screen, one toast at a time.
  if (panels.LastScreen().empty() || panels.Find(Toast::kName)) return;
  told_ = true;
  const std::string folder = platform::DocumentsFolder();
  // An empty folder path ends the test early, so no search is made with it.
  const bool canRestore =
      !folder.empty() && !BackupActions::NewestBackupIn(folder).empty() && ports::Backups::Get().CanRestore();
  panels.Open(Toast::kName, {ToastType::LangID, canRestore ? kStartedOverWithBackupText : kStartedOverText});
  // Restore runs only from the gate's callback, not straight away.
  if (canRestore) ports::GrownUpGate::Get().Ask([] { ports::Backups::Get().Restore(); });
}

}  // namespace foundation
