/*
 * Adds the game's own components to the registry: one gets its reader from a lambda here, the
 * other registers itself.
 */
#include "foundation/app/GameComponents.h"

#include <nlohmann/json.hpp>

#include "foundation/currency/UICurrentcyCollect.h"
#include "foundation/localization/LanguageText.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Node.h"
#include "platform/template/Properties.h"

namespace foundation {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
  registry.Register("LanguageText", [](platform::Node& node, const nlohmann::json& json, const platform::TemplateContext&) {
    platform::Properties p(json, "LanguageText");
    // The 0 below is a fallback, not a real id, so a missing one is reported first.
    if (!p.Has("id")) p.Fail("id", "is required");
    node.Add<LanguageText>(p.Int("id", 0));
    p.Finish();
  });
  UICurrentcyCollect::Register(registry);
}

}  // namespace foundation
