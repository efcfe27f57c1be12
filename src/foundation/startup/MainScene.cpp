#include "foundation/startup/MainScene.h"

#include <memory>

#include "foundation/loading/AssetBundleLoader.h"
#include "foundation/loading/AssetTemplate.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace foundation {

bool MainScene::Build(platform::Scene& scene, const std::string& streamingAssets,
                      const platform::ComponentRegistry& registry) {
  // The scene exists before the game's own loader is installed, as a
  // scene file would; this loader lives only while the scene is built.
  auto loader = std::make_shared<AssetBundleLoader>(streamingAssets, registry);
  std::shared_ptr<const AssetTemplate> layout = loader->GetABGO(kLayout);
  platform::Node* built = layout ? layout->Instantiate(scene.root()) : nullptr;
  if (!built) {
    platform::Log::Error(std::string("No scene layout ") + kLayout + " in " + streamingAssets);
    return false;
  }
  while (built->childCount() > 0) built->child(0)->SetParent(&scene.root());
  built->Destroy();
  return true;
}

}  // namespace foundation
