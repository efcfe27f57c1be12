#pragma once
// Maps the component type names of layout templates to functions that add
// and configure that component on a node. Each widget family registers its
// own readers; a reader throws platform::Error for a bad property and the
// template loader reports it with the file name and node path.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Sprite.h"

namespace platform {

class Node;

struct TemplateContext {
  // Resolves a sprite reference written in a template; an invalid sprite when unknown.
  std::function<Sprite(std::string_view reference)> findSprite;
};

using ComponentReader = std::function<void(Node& node, const nlohmann::json& properties, const TemplateContext& context)>;

class ComponentRegistry {
 public:
  void Register(std::string type, ComponentReader reader) { readers_[std::move(type)] = std::move(reader); }
  const ComponentReader* Find(std::string_view type) const {
    auto it = readers_.find(type);
    return it == readers_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, ComponentReader, std::less<>> readers_;
};

}  // namespace platform
