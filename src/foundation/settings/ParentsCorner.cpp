/*
 * Hands the grown-up gate a callback that reads the registered screen name when it runs.
 */
#include "foundation/settings/ParentsCorner.h"

#include "foundation/panels/PanelController.h"
#include "foundation/ports/GrownUpGate.h"

namespace foundation {

void ParentsCorner::Open() {
  ports::GrownUpGate::Get().Ask([] { PanelController::Instance().Open(screen); });
}

}  // namespace foundation
