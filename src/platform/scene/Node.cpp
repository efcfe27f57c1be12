/*
 * Maintains the node tree and two states cached in each node: active in the hierarchy and a dirty
 * rectangle. Both are pushed from parent to children, and a node whose state does not change ends
 * the descent. Moving a node passes its owning pointer between child lists and then refreshes both
 * states. Destroy merely queues the node with the scene. A node without a parent cannot be moved,
 * reordered or destroyed through these methods.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace platform {

Node::Node(Scene& scene, Node* parent, std::string name)
    : scene_(&scene),
      parent_(parent),
      name_(std::move(name)),
      life_(std::make_shared<NodeLife>(NodeLife{this})),
      rect_(*this) {
  activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
}

Node::~Node() {
  // Cleared first, so destructors of children and components that look this node up through a ref
  // find it gone.
  life_->node = nullptr;
  // Children first, so their handles are null before this node's components go.
  children_.clear();
  components_.clear();
}

Node* Node::AddChild(std::string name) {
  children_.push_back(std::unique_ptr<Node>(new Node(*scene_, this, std::move(name))));
  return children_.back().get();
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
  // IsDescendantOf counts the node itself, so this refuses both self-parenting and a move into its
  // own subtree, which would cut a cycle off from the tree.
  if (!newParent || newParent == parent_ || !parent_ || newParent->IsDescendantOf(this)) return;
  // Read before the move, while the old parent still determines it.
  Vec2 world = rect_.worldPosition();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
  // Ownership is taken out before the erase, which would otherwise free this node.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = newParent;
  newParent->children_.push_back(std::move(self));
  MarkDirty();
  if (keepWorldPosition) rect_.SetWorldPosition(world);
  // Comes last because it may wake behaviours, which then see the new parent and position.
  UpdateActiveInHierarchy(newParent->activeInHierarchy_);
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return int(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  int from = siblingIndex();
  int to = std::clamp(index, 0, int(siblings.size()) - 1);
  if (from == to) return;
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  // The index applies to the list after removal: in A B C D, moving A to 2 gives B C D, then B C A
  // D.
  siblings.insert(siblings.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(parent_ ? int(parent_->children_.size()) - 1 : 0); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// Empty steps are skipped, so "BG//Close" equals "BG/Close" and an empty path returns this node.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) continue;
    const Node* next = nullptr;
    for (auto& c : current->children_)
      if (c->name_ == step) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Node*>(current);
}

std::string Node::Path() const {
  // The root adds nothing, so its own name does not appear in paths.
  if (!parent_) return "";
  std::string up = parent_->Path();
  return up.empty() ? name_ : up + "/" + name_;
}

bool Node::IsDescendantOf(const Node* ancestor) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Index loops, because waking a behaviour may add behaviours or children while the lists are
// walked.
void Node::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now)
    for (std::size_t i = 0; i < behaviours_.size(); ++i) scene_->AwakeIfReady(behaviours_[i]);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(now);
}

void Node::Destroy() {
  if (destroyPending_ || !parent_) return;
  destroyPending_ = true;
  // Queued as a ref, since an ancestor may be freed first and take this node with it.
  scene_->pendingDestroy_.push_back(ref());
}

void Node::Attach(std::unique_ptr<Component> component) {
  // Set before QueueAwake, so Awake can use node(); a component's constructor cannot.
  component->node_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  if (auto* b = dynamic_cast<Behaviour*>(raw)) {
    behaviours_.push_back(b);
    scene_->QueueAwake(b);
  }
}

void Node::MarkDirty() {
  if (rect_.dirty_) return;  // descendants of a dirty node are dirty already
  rect_.dirty_ = true;
  for (auto& c : children_) c->MarkDirty();
}

}  // namespace platform
