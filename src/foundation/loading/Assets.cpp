/*
 * Forwards asset requests to whichever loader LoaderManager holds at the moment of the call,
 * turning its absence into an empty result.
 */
#include "foundation/loading/Assets.h"

#include <string>
#include "foundation/loading/AssetTemplate.h"
#include "foundation/loading/ILoader.h"
#include "foundation/loading/LoaderManager.h"
#include "platform/core/Log.h"

namespace foundation {

namespace {
// Borrowed, not owned: ask again for each request instead of keeping the pointer, since
// LoaderManager::Init replaces the loader.
ILoader* Loader() { return LoaderManager::Instance().loader.get(); }
}  // namespace

platform::Sprite SheetSprite(std::string_view sheet, std::string_view name) {
  auto* loader = Loader();
  return loader ? loader->GetSpriteFromAB(std::string(sheet), std::string(name)) : platform::Sprite{};
}

platform::Sprite ItemSprite(std::string_view name) {
  auto* loader = Loader();
  return loader ? loader->GetABSprite(std::string(name)) : platform::Sprite{};
}

platform::Node* InstantiateTemplate(std::string_view name, platform::Node& parent) {
  auto* loader = Loader();
  auto found = loader ? loader->LoadTemplate(std::string(name)) : nullptr;
  // Reached both without a loader and when the loader has no such template; the log does not tell
  // them apart.
  if (!found) {
    platform::Log::Error("Missing template " + std::string(name));
    return nullptr;
  }
  return found->Instantiate(parent);
}

}  // namespace foundation
