#pragma once
// What the game calls once at start-up for the dress-up screen: the
// template readers of its components (before any template is parsed) and
// its panel class with the panel registry.
namespace platform {
class ComponentRegistry;
}

namespace dressup {

void RegisterComponents(platform::ComponentRegistry& registry);
void RegisterPanels();

}  // namespace dressup
