/*
 * Asks the store on each update whether it keeps writes. The flag is set only when the toast is
 * really opened, so with no screen up or another toast showing, the message waits for a later
 * update.
 */
#include "foundation/panels/StoreAlert.h"

#include "foundation/panels/PanelController.h"
#include "foundation/panels/Toast.h"
#include "foundation/panels/ToastType.h"
#include "foundation/store/PrefsData.h"

namespace foundation {

void StoreAlert::Update() {
  PrefsData& prefs = PrefsData::Instance();
  if (prefs.KeepsWrites()) {
    notKeptTold_ = false;
    return;
  }
  PanelController& panels = PanelController::Instance();
  // Told on a screen, one toast at a time.
  if (notKeptTold_ || panels.LastScreen().empty() || panels.Find(Toast::kName)) return;
  notKeptTold_ = true;
  panels.Open(Toast::kName, {ToastType::LangID, kProgressNotKeptText});
}

}  // namespace foundation
