#pragma once
// Builds the game's one scene from the layout "MainScene": its top-level
// children become the scene's root objects ("CanvasRoot" with the four
// panel layers, "Canvas" with the loading picture, "CommonObject").
#include <string>

namespace platform {
class ComponentRegistry;
class Scene;
}  // namespace platform

namespace foundation {

class MainScene {
 public:
  static constexpr const char* kLayout = "MainScene";

  // False (and logged) when the layout is missing or cannot be built.
  static bool Build(platform::Scene& scene, const std::string& streamingAssets,
                    const platform::ComponentRegistry& registry);
};

}  // namespace foundation
