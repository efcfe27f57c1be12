#include "dice/RegisterPanels.h"

#include "dice/DiceStartPanel.h"
#include "dice/LuckyPanel.h"
#include "foundation/panels/PanelRegistry.h"

namespace dice {

void RegisterPanels() {
  foundation::PanelRegistry::Register<DiceStartPanel>();
  foundation::PanelRegistry::Register<LuckyPanel>();
}

}  // namespace dice
