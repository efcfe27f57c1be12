#include "foundation/panels/StoreAlert.h"

#include "foundation/panels/PanelController.h"
#include "foundation/panels/Toast.h"
#include "foundation/panels/ToastType.h"
#include "foundation/store/PrefsData.h"

namespace foundation {

void StoreAlert::Update() {
  if (PrefsData::Instance().KeepsWrites()) return;
  PanelController& panels = PanelController::Instance();
  const std::string& screen = panels.LastScreen();
  if (screen.empty() || screen == shownOn_) return;
  shownOn_ = screen;
  panels.Open(Toast::kName, {ToastType::LangID, kProgressNotKeptText});
}

}  // namespace foundation
