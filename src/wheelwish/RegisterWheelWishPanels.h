#pragma once
// Registers the wheel's and the wish's panels by class name and the wheel's
// layout component "Plate"; the game calls both once at start, before any
// template is read.
namespace platform {
class ComponentRegistry;
}

namespace wheelwish {

void RegisterWheelWishComponents(platform::ComponentRegistry& registry);
void RegisterWheelWishPanels();

}  // namespace wheelwish
