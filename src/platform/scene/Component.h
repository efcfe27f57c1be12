#pragma once
// A component is a piece of data or behaviour attached to one node, which
// owns it. Components live until their node is destroyed.
#include <string>

namespace platform {

class Node;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& node() const { return *node_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on a node that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // True for graphics that catch the pointer (images and texts with their
  // raycast-target flag on).
  virtual bool IsRaycastTarget() const { return false; }

 protected:
  Component() = default;
  virtual void OnEnabledChanged() {}

 private:
  friend class Node;
  Node* node_ = nullptr;
  bool enabled_ = true;
};

// A component with life-cycle hooks, called by the scene on the main thread.
class Behaviour : public Component {
 public:
  // Right after the node and its template siblings exist (and the node is
  // active); once.
  virtual void Awake() {}
  // On the first frame after creation, before the first Update; once.
  virtual void Start() {}
  virtual void Update() {}
  // Before the node is freed (also at shutdown).
  virtual void OnDestroy() {}
  // Window focus on the desktop, app foreground/background on a phone.
  virtual void OnFocus(bool hasFocus) {}

 private:
  friend class Node;
  friend class Scene;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace platform
