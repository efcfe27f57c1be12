#pragma once
// The loader over the installed ".bytes" bundles of the streaming-assets
// folder. A bundle is opened on first use and kept open until
// UnloadUnUsedAtlas; a bundle that cannot be opened is not remembered, so
// the next request tries its file again. Make it with std::make_shared: the
// templates it hands out resolve shared sprites through it while it lives.
#include <map>
#include <set>
#include <memory>
#include <string>

#include "foundation/loading/ILoader.h"

namespace platform {
class Bundle;
class ComponentRegistry;
}  // namespace platform

namespace foundation {

class AssetBundleLoader : public ILoader, public std::enable_shared_from_this<AssetBundleLoader> {
 public:
  // The registry parses the templates and must outlive them.
  AssetBundleLoader(std::string streamingAssets, const platform::ComponentRegistry& registry);
  ~AssetBundleLoader() override;

  platform::Routine Init() override;
  std::shared_ptr<const AssetTemplate> LoadTemplate(const std::string& path) override;
  platform::Sprite GetSpriteFromAB(const std::string& abPath, const std::string& spriteName) override;
  platform::Sprite GetABSprite(const std::string& abName) override;
  std::shared_ptr<const AssetTemplate> GetABGO(const std::string& abName) override;
  bool GetABGORes(const std::string& abName) override;
  std::optional<std::string> GetTable(const std::string& abName) override;
  // Assets already handed out stay usable: whoever holds them shares them.
  void UnloadUnUsedAtlas(bool UnloadAll) override;

  // An open bundle with the templates already parsed from it.
  struct OpenBundle {
    std::shared_ptr<const platform::Bundle> bundle;
    std::map<std::string, std::shared_ptr<const AssetTemplate>> templates;
  };
  // Open bundles by request path without extension ("item/GridGold", "thumb/table").
  const std::map<std::string, OpenBundle>& ABDict() const { return ABDict_; }

 private:
  // The open bundle of a request path, opening its file on first use; null
  // when the file is missing, damaged or the name leaves the content folder.
  OpenBundle* GetAB(const std::string& abName);

  std::string streamingAssets_;
  const platform::ComponentRegistry& registry_;
  std::map<std::string, OpenBundle> ABDict_;
  // Bundles whose file is damaged; asked for again, they stay so.
  std::set<std::string, std::less<>> damaged_;
  std::map<std::string, std::shared_ptr<const AssetTemplate>> ResTemplateDict_;
};

}  // namespace foundation
