#pragma once
// Every feature of the game, registered once before any template is read:
// their layout components and their panels. GameRoot hands it to the game.
namespace platform {
class ComponentRegistry;
}

namespace app {

void RegisterFeatures(platform::ComponentRegistry& registry);

}  // namespace app
