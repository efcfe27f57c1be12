#pragma once
// Registers the layout readers of the game's own components ("LanguageText",
// "UICurrentcyCollect") next to the engine's.
namespace platform {
class ComponentRegistry;
}

namespace foundation {

void RegisterGameComponents(platform::ComponentRegistry& registry);

}  // namespace foundation
