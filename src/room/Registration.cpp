#include "room/Registration.h"

#include "foundation/panels/PanelRegistry.h"
#include "room/RoomPanel.h"
#include "room/RoomPhoto.h"

namespace room {

void RegisterPanels() { foundation::PanelRegistry::Register<RoomPanel>(); }

void SetPhotoCapture(std::function<platform::Pixels()> capture) { RoomPhoto::capture = std::move(capture); }

void SetPhotoBannerSwitch(std::function<void(bool hidden)> hideBanner) { RoomPhoto::hideBanner = std::move(hideBanner); }

}  // namespace room
