#pragma once
// A layout template (docs/template-format.md): a tree of nodes with rects and
// components read from JSON once, then instantiated any number of times.
// Parsing checks the whole file, every component reader included, so a bad
// file is rejected before anything of it is built.
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/ComponentRegistry.h"

namespace platform {

class Node;

class Template {
 public:
  // Throws platform::Error "<file>: <node path>: <problem>". The registry
  // must outlive the template; its readers run once here on a scratch tree.
  static Template Parse(std::string_view json, std::string fileName, const ComponentRegistry& registry);
  ~Template();
  Template(Template&&) noexcept;
  Template& operator=(Template&&) noexcept;

  // The root node's name.
  const std::string& name() const;
  const std::string& fileName() const { return fileName_; }

  // Builds the clone as the last child of `parent`, its root named
  // name() + "(Clone)"; behaviours get Awake once the whole clone exists.
  // Null (and logged) if a component cannot be read.
  Node* Instantiate(Node& parent, const TemplateContext& context) const;

  // The parsed form of one node; defined where it is read.
  struct NodeSpec;

 private:
  Template(std::string fileName, std::unique_ptr<NodeSpec> root);
  Node* Build(Node& parent, const TemplateContext& context) const;

  std::string fileName_;
  std::unique_ptr<NodeSpec> root_;
};

}  // namespace platform
