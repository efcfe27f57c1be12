/*
 * Builds clones of a parsed layout and resolves the sprite references met on the way, from the
 * template's own bundle or through the loader.
 */
#include "foundation/loading/AssetTemplate.h"

#include "foundation/loading/ILoader.h"
#include "platform/bundle/Bundle.h"
#include "platform/core/Log.h"

namespace foundation {

AssetTemplate::AssetTemplate(platform::Template layout, std::shared_ptr<const platform::Bundle> bundle,
                             std::weak_ptr<ILoader> loader)
    : layout_(std::move(layout)), bundle_(std::move(bundle)), loader_(std::move(loader)) {
  // The callback holds the address of this object, which is why the class must not be copied or
  // moved.
  context_.findSprite = [this](std::string_view reference) { return FindSprite(reference); };
}

platform::Node* AssetTemplate::Instantiate(platform::Node& parent) const { return layout_.Instantiate(parent, context_); }

platform::Sprite AssetTemplate::FindSprite(std::string_view reference) const {
  constexpr std::string_view kThumb = "thumb/", kItem = "item/";
  bool shared = reference.starts_with(kThumb) || reference.starts_with(kItem);
  if (!shared) return bundle_ ? bundle_->FindSprite(reference) : platform::Sprite{};
  // The link is weak because the loader caches templates, and a strong one would keep both alive
  // in a circle; lock() holds the loader for the length of this call.
  std::shared_ptr<ILoader> loader = loader_.lock();
  if (!loader) {
    platform::Log::Warn(layout_.fileName() + ": no loader for sprite " + std::string(reference));
    return {};
  }
  if (reference.starts_with(kItem)) return loader->GetABSprite(std::string(reference.substr(kItem.size())));
  std::string_view rest = reference.substr(kThumb.size());
  // The last slash splits, so "thumb/a/b/c" asks for sprite "c" of sheet "a/b", while "thumb/a"
  // has no sheet and stays empty.
  std::size_t slash = rest.rfind('/');
  if (slash == std::string_view::npos) return {};
  return loader->GetSpriteFromAB(std::string(rest.substr(0, slash)), std::string(rest.substr(slash + 1)));
}

}  // namespace foundation
