#pragma once
// A layout template taken from a bundle, together with the way its sprite
// references resolve: "thumb/<sheet>/<sprite>" and "item/<name>" through the
// loader that produced it, "<sprite>" in its own bundle. Instances may be
// made for as long as the template is held; once its loader is gone only
// its own bundle's sprites still resolve.
#include <memory>
#include <string>
#include <string_view>

#include "platform/template/Template.h"

namespace platform {
class Bundle;
class Node;
}  // namespace platform

namespace foundation {

class ILoader;

class AssetTemplate {
 public:
  AssetTemplate(platform::Template layout, std::shared_ptr<const platform::Bundle> bundle,
                std::weak_ptr<ILoader> loader);
  AssetTemplate(const AssetTemplate&) = delete;
  AssetTemplate& operator=(const AssetTemplate&) = delete;

  const std::string& name() const { return layout_.name(); }
  // Builds a clone as the last child of parent, named name() + "(Clone)";
  // null (and logged) when it cannot be built.
  platform::Node* Instantiate(platform::Node& parent) const;

 private:
  platform::Sprite FindSprite(std::string_view reference) const;

  platform::Template layout_;
  std::shared_ptr<const platform::Bundle> bundle_;
  std::weak_ptr<ILoader> loader_;
  platform::TemplateContext context_;
};

}  // namespace foundation
