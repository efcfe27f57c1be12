/*
 * Parses a layout template from JSON into a tree of NodeSpec, then builds live nodes from it as
 * often as needed. Parse checks the structure with ParseNode and then does a trial Build;
 * Instantiate does the real one under a given parent. Build works in two passes, all nodes first
 * and then their components, so that a reader can find any node of the template. Problems travel
 * as LocatedError, which gains its node path on the way; Parse turns it into an Error with the
 * file name, while Instantiate logs it and returns null.
 */
#include "platform/template/Template.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/template/Properties.h"

namespace platform {

namespace {

// Deeper than any screen; stops a damaged file from exhausting the stack.
constexpr int kMaxDepth = 64;

// A problem at a node, before the file name is put in front.
struct LocatedError {
  std::string path;
  std::string message;
};

// Copying a JSON value recurses once per level, so properties are checked
// first; the check itself stops after `levels`.
bool NestsDeeper(const nlohmann::json& j, int levels) {
  // Counts containers inside the outermost one: with levels 1, [1] passes but [[1]] is too deep.
  // An empty container counts like a full one.
  if (!j.is_structured()) return false;
  if (levels == 0) return true;
  for (const auto& element : j)
    if (NestsDeeper(element, levels - 1)) return true;
  return false;
}

// The root has no parent path, so its name stands alone without a leading slash.
std::string Join(const std::string& parent, std::string_view name) {
  return parent.empty() ? std::string(name) : parent + "/" + std::string(name);
}

}  // namespace

// The checked form of one node, with defaults for what the JSON leaves out: active, centred on its
// parent and 100 by 100. Building reads from this and does not touch the document again.
struct Template::NodeSpec {
  struct ComponentSpec {
    std::string type;
    // Points at what the registry returned and is called at each build, so the registry's entry
    // must stay valid as long as the template is used.
    const ComponentReader* reader;
    nlohmann::json properties;
  };
  std::string name;
  bool active = true;
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{}, sizeDelta{100, 100};
  Vec3 scale{1, 1, 1};
  float rotation = 0;
  std::vector<ComponentSpec> components;
  std::vector<NodeSpec> children;
};

namespace {

using NodeSpec = Template::NodeSpec;

// The spec's own defaults serve as fallbacks, so a partial "rect" changes only the keys it names.
void ParseRect(const nlohmann::json& j, NodeSpec& spec) {
  Properties rect(j, "rect");
  spec.anchorMin = rect.Vector2("anchorMin", spec.anchorMin);
  spec.anchorMax = rect.Vector2("anchorMax", spec.anchorMax);
  spec.pivot = rect.Vector2("pivot", spec.pivot);
  spec.anchoredPosition = rect.Vector2("anchoredPosition", spec.anchoredPosition);
  spec.sizeDelta = rect.Vector2("sizeDelta", spec.sizeDelta);
  spec.scale = rect.Vector3("scale", spec.scale);
  spec.rotation = rect.Number("rotation", spec.rotation);
  rect.Finish();
}

// Fills spec from j and calls itself for the children. The name is checked before the other keys
// because the path in later errors is made from it.
void ParseNode(const nlohmann::json& j, const std::string& where, int depth, const ComponentRegistry& registry,
               NodeSpec& spec) {
  if (!j.is_object()) throw LocatedError{where, "a node must be an object"};
  auto name = j.find("name");
  if (name == j.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
    throw LocatedError{where, "a node needs a non-empty \"name\""};
  spec.name = name->get<std::string>();
  std::string path = Join(where, spec.name);
  // Slashes separate the names in node paths, so a name holding one would be ambiguous.
  if (spec.name.find('/') != std::string::npos) throw LocatedError{path, "a name must not contain '/'"};
  // The root is at depth 0, so depth 64 is still accepted and 65 throws, before its children are
  // visited.
  if (depth > kMaxDepth) throw LocatedError{path, "nodes nest deeper than " + std::to_string(kMaxDepth)};

  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& value = it.value();
    if (key == "name") continue;
    if (key == "active") {
      if (!value.is_boolean()) throw LocatedError{path, "\"active\" must be true or false"};
      spec.active = value.get<bool>();
    } else if (key == "rect") {
      try {
        ParseRect(value, spec);
      } catch (const Error& e) {
        // Properties knows the key but not the node, so its error is given the path here.
        throw LocatedError{path, e.what()};
      }
    } else if (key == "components") {
      if (!value.is_array()) throw LocatedError{path, "\"components\" must be an array"};
      for (const auto& c : value) {
        // A value that is not an object has no keys to find, hence the end iterator.
        auto type = c.is_object() ? c.find("type") : c.end();
        if (!c.is_object() || type == c.end() || !type->is_string())
          throw LocatedError{path, "a component needs a \"type\""};
        const std::string& typeName = type->get_ref<const std::string&>();
        const ComponentReader* reader = registry.Find(typeName);
        if (!reader) throw LocatedError{path, "unknown component type '" + typeName + "'"};
        // Must come before the copy below, which recurses as deep as the value nests.
        if (NestsDeeper(c, kMaxDepth))
          throw LocatedError{path, typeName + ": properties nest deeper than " + std::to_string(kMaxDepth)};
        nlohmann::json properties = c;
        // No reader asks for "type", so Finish would reject it as unknown if it stayed.
        properties.erase("type");
        spec.components.push_back({typeName, reader, std::move(properties)});
      }
    } else if (key == "children") {
      if (!value.is_array()) throw LocatedError{path, "\"children\" must be an array"};
      // Sized up front, so each child is parsed straight into its final place and keeps its order.
      spec.children.resize(value.size());
      for (std::size_t i = 0; i < value.size(); ++i)
        ParseNode(value[i], path, depth + 1, registry, spec.children[i]);
    } else {
      throw LocatedError{path, "unknown key '" + key + "'"};
    }
  }
}

// Creates the node and everything below it, without components. The name is separate from the spec
// because the root gets a "(Clone)" suffix while the children keep theirs.
Node* CreateNodes(const NodeSpec& spec, Node& parent, std::string name) {
  Node* node = parent.AddChild(std::move(name));
  node->SetActive(spec.active);
  RectTransform& r = node->rect();
  r.SetAnchors(spec.anchorMin, spec.anchorMax);
  r.SetPivot(spec.pivot);
  r.SetAnchoredPosition(spec.anchoredPosition);
  r.SetSizeDelta(spec.sizeDelta);
  r.SetLocalScale(spec.scale);
  r.SetRotation(spec.rotation);
  for (const NodeSpec& child : spec.children) CreateNodes(child, *node, child.name);
  return node;
}

// Children first, so a reader can refer to the components of its children
// (an input field's text).
void ReadComponents(const NodeSpec& spec, Node& node, const TemplateContext& context) {
  // Relies on child i of the node being the one made from spec child i, so a reader must not
  // insert or reorder the children of the template's nodes.
  for (std::size_t i = 0; i < spec.children.size(); ++i) {
    try {
      ReadComponents(spec.children[i], *node.child(i), context);
    } catch (LocatedError& e) {
      // Each level puts its name in front as the error passes: "Label" becomes "Row/Label", then
      // "Menu/Row/Label". Catching by reference makes the rethrow carry the longer path.
      e.path = spec.name + "/" + e.path;
      throw;
    }
  }
  for (const auto& c : spec.components) {
    // Turns whatever standard exception a reader throws into a LocatedError, the one type that
    // Build and its callers handle.
    try {
      (*c.reader)(node, c.properties, context);
    } catch (const std::exception& e) {
      throw LocatedError{spec.name, e.what()};
    }
  }
}

}  // namespace

Template::Template(std::string fileName, std::unique_ptr<NodeSpec> root)
    : fileName_(std::move(fileName)), root_(std::move(root)) {}
// Defaulted here, where NodeSpec is complete, because unique_ptr needs the full type to delete it.
Template::~Template() = default;
Template::Template(Template&&) noexcept = default;
Template& Template::operator=(Template&&) noexcept = default;

// Not to be called on a moved-from template, whose root is null.
const std::string& Template::name() const { return root_->name; }

Template Template::Parse(std::string_view json, std::string fileName, const ComponentRegistry& registry) {
  // A second copy, because fileName is moved into the template before the trial build, which can
  // still fail and needs the name.
  const std::string file = fileName;
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    throw Error(file + ": invalid JSON: " + e.what());
  }
  try {
    auto root = std::make_unique<NodeSpec>();
    ParseNode(doc, "", 0, registry, *root);
    Template parsed(std::move(fileName), std::move(root));
    // Every reader runs once on a scratch tree, which is never awoken, so
    // bad properties are found now rather than when a screen opens.
    Scene scratch;
    scratch.BeginBuild();
    // The context is a default one, so readers must cope with members that are not set, as the
    // image reader does with findSprite.
    parsed.Build(scratch.root(), TemplateContext{});
    return parsed;
  } catch (const LocatedError& e) {
    throw Error(file + ": " + e.path + ": " + e.message);
  }
}

// The caller must have called BeginBuild on the parent's scene. On failure the partly built tree
// is destroyed and the LocatedError goes on to the caller.
Node* Template::Build(Node& parent, const TemplateContext& context) const {
  Node* root = CreateNodes(*root_, parent, root_->name + "(Clone)");
  try {
    ReadComponents(*root_, *root, context);
  } catch (const LocatedError&) {
    // Hidden first, so none of its behaviours wake before it is freed.
    root->SetActive(false);
    root->Destroy();
    throw;
  }
  return root;
}

// Returns null when a reader fails, so callers must check. The same template can pass Parse and
// fail here, since a reader may depend on the context.
Node* Template::Instantiate(Node& parent, const TemplateContext& context) const {
  Scene& scene = parent.scene();
  scene.BeginBuild();
  Node* root = nullptr;
  try {
    root = Build(parent, context);
  } catch (const LocatedError& e) {
    Log::Error(fileName_ + ": " + e.path + ": " + e.message);
  }
  // Reached after a LocatedError too, so the scene does not stay in its building state.
  scene.EndBuild();
  return root;
}

}  // namespace platform
