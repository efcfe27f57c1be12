#pragma once
// The scene: the root node, the screen size, and the per-frame life cycle of
// behaviours (start, update, focus) and of deferred destruction.
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Node.h"
#include "platform/scene/Visibility.h"

namespace platform {

class Engine;
class FontCache;

class Scene {
 public:
  explicit Scene(Vec2 screenSize = {1080, 1920});
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Node& root() { return *root_; }
  const Node& root() const { return *root_; }
  // Looks a node up from the root ("Canvas/Panel"); a leading '/' is allowed.
  Node* Find(std::string_view path) const;

  // Screen size in pixels; the root node covers it.
  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size);

  // The engine this scene belongs to, when there is one (tests may run a bare scene).
  Engine* engine() const { return engine_; }
  void SetEngine(Engine* engine) { engine_ = engine; }

  // The fonts texts are measured and drawn with; not owned, null when none.
  FontCache* fonts() const { return fonts_; }
  void SetFonts(FontCache* fonts) { fonts_ = fonts; }

  // While a template is being built, Awake calls wait until EndBuild.
  void BeginBuild() { ++building_; }
  void EndBuild();

  // Frame steps, called by the engine in this order.
  void RunStarts();
  void RunUpdates();
  void FlushDestroys();
  void BroadcastFocus(bool hasFocus);
  // Frees everything (OnDestroy for every behaviour), as at shutdown.
  void Clear();

  // What the last drawn picture showed (see Visibility).
  Visibility& visibility() { return visibility_; }
  const Visibility& visibility() const { return visibility_; }

  // A behaviour whose look changes with time in ways the engine cannot see
  // (a countdown it draws itself) asks for the next frame from its Update;
  // without asks, moves or timers a still screen runs no frames.
  void RequestFrame() { frameRequested_ = true; }
  bool frameRequested() const { return frameRequested_; }
  void ClearFrameRequest() { frameRequested_ = false; }
  // Whether a behaviour will get its Start at the next frame.
  bool StartsDue() const;

  // An exception thrown by a hook is logged and the frame goes on.
  template <class F>
  static void Guard(const char* where, F&& hook) {
    try {
      hook();
    } catch (const std::exception& e) {
      LogHookError(where, e.what());
    }
  }
  static void LogHookError(const char* where, const char* what);

 private:
  friend class Node;
  void QueueAwake(Behaviour* b);
  void AwakeIfReady(Behaviour* b);
  void DestroyNow(Node* node);
  void CallOnDestroy(Node& node);
  void UpdateBehaviours(Node& node);
  void FocusTree(Node& node, bool hasFocus);

  std::unique_ptr<Node> root_;
  Vec2 screenSize_;
  Engine* engine_ = nullptr;
  FontCache* fonts_ = nullptr;
  int building_ = 0;
  bool frameRequested_ = false;
  Visibility visibility_;
  std::vector<ComponentRef<Behaviour>> pendingAwake_;
  std::vector<ComponentRef<Behaviour>> pendingStart_;
  std::vector<NodeRef> pendingDestroy_;
  std::vector<ComponentRef<Behaviour>> startScratch_;
  std::vector<NodeRef> destroyScratch_;
};

}  // namespace platform
