/*
 * Keeps at most one text id in a function-local static, which outlives a scene but not the
 * process; ShowPending opens the toast and then empties the slot.
 */
#include "foundation/panels/StartupNotice.h"

#include <optional>

#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"

namespace foundation {

namespace {
std::optional<int>& Pending() {
  static std::optional<int> pending;
  return pending;
}
}  // namespace

void StartupNotice::Leave(int textId) { Pending() = textId; }

void StartupNotice::ShowPending() {
  if (!Pending()) return;
  PanelController::Instance().Open("Toast", {ToastType::LangID, *Pending()});
  Pending().reset();
}

}  // namespace foundation
