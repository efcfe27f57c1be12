#pragma once
// Weak handles: they go null when their node is destroyed, so tweens,
// routines and callbacks can hold on to a node safely.
#include <memory>

namespace platform {

class Node;

// Shared between a node and the handles to it; the node clears it when freed.
struct NodeLife {
  Node* node = nullptr;
};

class NodeRef {
 public:
  NodeRef() = default;
  explicit NodeRef(std::shared_ptr<NodeLife> life) : life_(std::move(life)) {}
  Node* get() const { return life_ ? life_->node : nullptr; }
  Node* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const NodeRef& o) const { return get() == o.get(); }

 private:
  std::shared_ptr<NodeLife> life_;
};

// A component pointer that is only handed out while its node is alive.
template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(NodeRef node, T* component) : node_(std::move(node)), component_(component) {}
  T* get() const { return node_ ? component_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  NodeRef node_;
  T* component_ = nullptr;
};

}  // namespace platform
