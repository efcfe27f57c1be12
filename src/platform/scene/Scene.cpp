/*
 * Takes behaviours from Awake through Start, Update and focus to OnDestroy, using queues and walks
 * of the node tree that visit parents before children. A new behaviour is queued for Start and,
 * while a build is open, for Awake too. The queues hold weak references, so entries whose node has
 * been freed are skipped. Hooks run through Guard, so a standard exception from one does not stop
 * the rest.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace platform {

Scene::Scene(Vec2 screenSize) : screenSize_(screenSize) {
  root_.reset(new Node(*this, nullptr, ""));
  // Full anchors with no size delta stretch the root over the screen, and the zero pivot puts its
  // origin at the corner: 0, 0, 1080, 1920 by default.
  root_->rect().SetAnchors({0, 0}, {1, 1});
  root_->rect().SetPivot({0, 0});
  root_->rect().SetSizeDelta({0, 0});
}

Scene::~Scene() { Clear(); }

Node* Scene::Find(std::string_view path) const { return root_->Find(path); }

void Scene::SetScreenSize(Vec2 size) {
  if (size == screenSize_) return;
  screenSize_ = size;
  root_->MarkDirty();
}

void Scene::LogHookError(const char* where, const char* what) {
  Log::Error(std::string(where) + ": " + what);
}

void Scene::QueueAwake(Behaviour* b) {
  pendingStart_.emplace_back(b->node().ref(), b);
  if (building_ > 0)
    pendingAwake_.emplace_back(b->node().ref(), b);
  else
    AwakeIfReady(b);
}

void Scene::AwakeIfReady(Behaviour* b) {
  if (building_ > 0 || b->awoken_ || !b->node().activeInHierarchy()) return;
  // Set before the call, so a nested attempt from inside Awake cannot run it twice.
  b->awoken_ = true;
  Guard("Awake", [b] { b->Awake(); });
}

void Scene::EndBuild() {
  // Builds nest: after two BeginBuild calls, the first EndBuild only lowers the count to 1 and
  // Awake stays held.
  if (building_ == 0 || --building_ > 0) return;
  // Awake may instantiate more templates; take the list first.
  auto pending = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (auto& ref : pending)
    if (Behaviour* b = ref.get()) AwakeIfReady(b);
}

void Scene::RunStarts() {
  if (pendingStart_.empty()) return;
  // Behaviours queued by a Start hook land in the other list and wait for the next call.
  startScratch_.swap(pendingStart_);
  for (auto& ref : startScratch_) {
    Behaviour* b = ref.get();
    if (!b || b->started_) continue;
    if (b->awoken_ && b->isActiveAndEnabled()) {
      b->started_ = true;
      Guard("Start", [b] { b->Start(); });
    } else {
      pendingStart_.push_back(ref);  // starts on the first frame it is active
    }
  }
  startScratch_.clear();
}

bool Scene::StartsDue() const {
  for (const auto& ref : pendingStart_) {
    const Behaviour* b = ref.get();
    if (b && !b->started_ && b->awoken_ && b->isActiveAndEnabled()) return true;
  }
  return false;
}

void Scene::RunUpdates() { UpdateBehaviours(*root_); }

void Scene::UpdateBehaviours(Node& node) {
  if (!node.activeInHierarchy_) return;
  // Indexes with a fresh size check still work if an Update adds behaviours, which could
  // invalidate iterators.
  for (std::size_t i = 0; i < node.behaviours_.size(); ++i) {
    Behaviour* b = node.behaviours_[i];
    if (b->started_ && b->enabled()) Guard("Update", [b] { b->Update(); });
    if (!node.activeInHierarchy_) return;  // the update hid its own node
  }
  for (std::size_t i = 0; i < node.children_.size(); ++i) UpdateBehaviours(*node.children_[i]);
}

void Scene::BroadcastFocus(bool hasFocus) { FocusTree(*root_, hasFocus); }

void Scene::FocusTree(Node& node, bool hasFocus) {
  if (!node.activeInHierarchy_) return;
  for (std::size_t i = 0; i < node.behaviours_.size(); ++i) {
    Behaviour* b = node.behaviours_[i];
    // Needs only Awake, not Start, so focus can reach a behaviour before its first frame.
    if (b->awoken_ && b->enabled()) Guard("OnFocus", [b, hasFocus] { b->OnFocus(hasFocus); });
  }
  for (std::size_t i = 0; i < node.children_.size(); ++i) FocusTree(*node.children_[i], hasFocus);
}

void Scene::CallOnDestroy(Node& node) {
  for (std::size_t i = 0; i < node.behaviours_.size(); ++i) {
    Behaviour* b = node.behaviours_[i];
    if (b->awoken_) Guard("OnDestroy", [b] { b->OnDestroy(); });
  }
  for (std::size_t i = 0; i < node.children_.size(); ++i) CallOnDestroy(*node.children_[i]);
}

void Scene::DestroyNow(Node* node) {
  // Hooks run while the node is still linked; erasing its owning pointer below frees it.
  CallOnDestroy(*node);
  Node* parent = node->parent_;
  if (!parent) return;
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == node; });
  if (it != siblings.end()) siblings.erase(it);
}

void Scene::FlushDestroys() {
  // OnDestroy hooks may destroy more nodes; those go in the same flush.
  while (!pendingDestroy_.empty()) {
    destroyScratch_.swap(pendingDestroy_);
    // A node queued twice, or already freed along with its parent, yields null here and is
    // skipped.
    for (auto& ref : destroyScratch_)
      if (Node* n = ref.get()) DestroyNow(n);
    destroyScratch_.clear();
  }
}

void Scene::Clear() {
  FlushDestroys();
  // Runs every hook before anything is freed. The root itself stays, so the destructor can call
  // Clear again on the emptied tree.
  CallOnDestroy(*root_);
  root_->children_.clear();
  root_->components_.clear();
  root_->behaviours_.clear();
  pendingAwake_.clear();
  pendingStart_.clear();
}

}  // namespace platform
