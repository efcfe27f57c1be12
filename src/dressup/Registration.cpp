/*
 * Passes the dress-up screen's components to the caller's registry and its panel class to the
 * shared one.
 */
#include "dressup/Registration.h"

#include "dressup/ColorPanel.h"
#include "dressup/CustomColor.h"
#include "dressup/DressPanel.h"
#include "dressup/DressRole.h"
#include "foundation/backup/BackupActions.h"
#include "foundation/panels/PanelRegistry.h"
#include "platform/scene/Node.h"

namespace dressup {

void RegisterComponents(platform::ComponentRegistry& registry) {
  DressRole::Register(registry);
  ColorPanel::Register(registry);
  CustomColor::Register(registry);
}

void RegisterPanels() {
  foundation::PanelRegistry::Register<DressPanel>();
  // An import closes this panel and waits until it is gone before collecting the present state.
  foundation::BackupActions::CloseBeforeImport(DressPanel::kName);  // it writes saves as it closes
}

}  // namespace dressup
