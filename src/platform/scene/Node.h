#pragma once
// A named node of the scene tree. A node owns its children and its
// components; the order of children is the draw order (later draws on top).
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Visibility.h"

namespace platform {

class Scene;

class Node {
 public:
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& scene() const { return *scene_; }
  Node* parent() const { return parent_; }
  NodeRef ref() const { return NodeRef(life_); }

  // Children, in sibling order.
  std::size_t childCount() const { return children_.size(); }
  Node* child(std::size_t index) const {
    assert(index < children_.size());
    return children_[index].get();
  }
  // Creates a new last child.
  Node* AddChild(std::string name);
  // Moves this node under another parent as its last child. With
  // keepWorldPosition the node stays where it is on screen.
  void SetParent(Node* newParent, bool keepWorldPosition = false);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Looks a node up by a relative path of child names ("BG/Close"); the
  // first child of a name wins. Null when any step is missing.
  Node* Find(std::string_view path) const;
  // The path from the scene root, for messages ("Canvas/Panel/BG").
  std::string Path() const;
  bool IsDescendantOf(const Node* ancestor) const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Frees the node, its children and components at the end of the frame.
  void Destroy();
  bool destroyPending() const { return destroyPending_; }

  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }

  // Adds a component; behaviours get Awake at once when the node is active
  // (or when it first becomes active), unless the scene is building a
  // template, in which case Awake runs when the whole clone exists.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }
  // The first component of a type (or derived from it), or null.
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (auto* t = n->Get<T>()) return t;
    return nullptr;
  }
  template <class T>
  ComponentRef<T> GetRef() const { return ComponentRef<T>(ref(), Get<T>()); }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class RectTransform;
  friend class Visibility;
  Node(Scene& scene, Node* parent, std::string name);
  void Attach(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);
  void MarkDirty();

  Scene* scene_;
  Node* parent_;
  std::string name_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Behaviour*> behaviours_;
  std::shared_ptr<NodeLife> life_;
  RectTransform rect_;
  VisibilityMark visibilityMark_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
};

}  // namespace platform
