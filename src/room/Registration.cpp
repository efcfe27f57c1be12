#include "room/Registration.h"

#include "foundation/backup/BackupActions.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/playtime/HubClock.h"
#include "room/RoomPanel.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Node.h"
#include "platform/template/Properties.h"
#include "room/RoomRole.h"

namespace room {

void RegisterPanels() {
  foundation::PanelRegistry::Register<RoomPanel>();
  // It writes the room as it closes, and is where a failed import returns.
  foundation::BackupActions::CloseBeforeImport(RoomPanel::kName);
  foundation::BackupActions::OpenAfterImport(RoomPanel::kName);
  foundation::HubClock::hubScreen = RoomPanel::kName;  // the play clock shows here
}

void RegisterComponents(platform::ComponentRegistry& registry) {
  registry.Register("RoomRole", [](platform::Node& node, const nlohmann::json& properties, const platform::TemplateContext&) {
    platform::Properties p(properties, "RoomRole");
    node.Add<RoomRole>();
    // No property is read before Finish, so the component takes none from its template.
    p.Finish();
  });
}

}  // namespace room
