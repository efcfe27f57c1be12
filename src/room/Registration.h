#pragma once
// What the game calls once at start-up for the room screen: its panel class
// with the panel registry, and the screen capture photo mode uses (the
// renderer's Capture of the scene; without one photo mode reports that no
// photo could be taken), and the advert banner's switch, so photos hold
// only the room.
#include <functional>

#include "platform/core/Sprite.h"

namespace platform {
class ComponentRegistry;
}

namespace room {

void RegisterPanels();
// "RoomRole" for templates that show a doll outside the room (the princess quiz).
void RegisterComponents(platform::ComponentRegistry& registry);
void SetPhotoCapture(std::function<platform::Pixels()> capture);
void SetPhotoBannerSwitch(std::function<void(bool hidden)> hideBanner);

}  // namespace room
