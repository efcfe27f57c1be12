#pragma once
// Every feature of the game, registered once before any template is read:
// their layout components and their panels. The game binary and the tools
// that boot the real game share it.
namespace platform {
class ComponentRegistry;
}

namespace app {

void RegisterFeatures(platform::ComponentRegistry& registry);

}  // namespace app
