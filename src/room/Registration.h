#pragma once
// What the game calls once at start-up for the room screen: its panel class
// with the panel registry, and the layout component other screens use.
namespace platform {
class ComponentRegistry;
}

namespace room {

void RegisterPanels();
// "RoomRole" for templates that show a doll outside the room (the princess quiz).
void RegisterComponents(platform::ComponentRegistry& registry);

}  // namespace room
