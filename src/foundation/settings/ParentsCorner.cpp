/*
 * Passes the opening of the panel to the bound check as a callback, so the check decides whether
 * it runs.
 */
#include "foundation/settings/ParentsCorner.h"

#include "foundation/panels/PanelController.h"
#include "platform/core/Log.h"

namespace foundation {

void ParentsCorner::Open() {
  if (!AskGrownUp) {
    platform::Log::Error("Parents' corner: no grown-up check is bound; it stays shut");
    return;
  }
  AskGrownUp([] { PanelController::Instance().Open(kPanel); });
}

}  // namespace foundation
