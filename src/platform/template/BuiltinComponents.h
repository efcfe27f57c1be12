#pragma once
// Registers the template readers of the engine's own components (images,
// texts, canvas groups, masks, the canvas scaler, the widgets and the layout
// groups) under the type names of docs/template-format.md.
namespace platform {

class ComponentRegistry;

void RegisterBuiltinComponents(ComponentRegistry& registry);

}  // namespace platform
