#pragma once
// Opens panels by class name: creates a panel on first use on its layer,
// runs its hooks, shows it again when it is live, and closes it by its
// cache policy. A panel of a class exists at most once.
//
// Open(name, para) when the panel is live: OnShow(para), OpenAnimation()
// (and a cached panel stops being cached). Otherwise: the registered class
// is added on a new node under "CanvasRoot", OnInit(); then Init() (the
// template), the node moves to the panel's layer, Inited(), the panel joins
// `panels`, OnShow(para), OpenAnimation(). A panel with isLoading does the
// same behind the loading panel, 0.5 s of scaled time after Init and again
// after Inited. An unregistered name or a missing or damaged template is
// logged, the panel is not kept and a toast (kNotLoadedText) tells the
// player.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundation/core/SingleTon.h"
#include "foundation/panels/PanelArgs.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelOrder.h"
#include "foundation/panels/PanelRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class Node;
class Scene;
}  // namespace platform

namespace foundation {

class PanelController : public SingleTon<PanelController> {
 public:
  // Finds "CanvasRoot" and its layers "Canvas", "CanvasEffect",
  // "CanvasWindows" and "CanvasTips"; missing ones are logged.
  void Init(platform::Scene& scene);

  template <class T>
  void Open(PanelArgs para = {}) {
    if (!PanelRegistry::Find(T::kName)) PanelRegistry::Register<T>();
    Open(T::kName, std::move(para));
  }
  void Open(std::string_view name, PanelArgs para = {});
  // Runs the live panel's CloseAnimation; nothing when it is not live.
  void Close(std::string_view name);
  // A screen that leaves for another: `from` closes only when `to` can be
  // opened; otherwise it stays, with a log line and the toast. Should `to`
  // still fail while loading, `from` is opened again (without arguments), so
  // the player is never left without a screen. False when `from` stayed.
  bool SwitchTo(std::string_view from, std::string_view to, PanelArgs para = {});
  // The class of the full screen (Canvas layer) opened last, or "".
  const std::string& LastScreen() const { return lastScreen_; }
  // Whether the class is registered and its template loads.
  bool CanOpen(std::string_view name) const;

  // The live (shown or cached) panel of a class name, or null.
  // Lets every live panel set its code-set texts anew (a new language).
  void LanguageChanged();
  PanelBase* Find(std::string_view name) const;
  template <class T>
  T* Find() const {
    return dynamic_cast<T*>(Find(T::kName));
  }
  // Root node of the live panel's template, or null (for the play driver).
  platform::Node* PanelRoot(std::string_view name) const;
  // The layer node, or null before Init.
  platform::Node* Layer(PanelOrder order) const;
  platform::Node* root() const { return root_.get(); }

  // Runs each time a panel is shown, before it opens (the read-aloud
  // speaker); the game sets it, as it lives in a layer above the panels.
  void SetShownHook(std::function<void(PanelBase&)> hook) { shownHook_ = std::move(hook); }

  // Drops `name` from the live panels when it maps to `panel`.
  void Forget(const std::string& name, const PanelBase* panel);

  static constexpr double kLoadingStepSeconds = 0.5;
  // "This screen could not be loaded."
  static constexpr int kNotLoadedText = 10941;

 private:
  static void Animate(PanelBase& panel, bool open);
  static platform::Routine LoadingSequence(std::string name, platform::ComponentRef<PanelBase> panel, PanelArgs para);
  // Ends a loading sequence that could not finish.
  static void Abandon(const std::string& name, PanelBase* panel);
  // Puts the panel's node on its layer, keeping its local layout.
  void PlaceOnLayer(PanelBase& panel);
  void Enter(const std::string& name, PanelBase& panel);
  // A panel could not be opened: tell the player, and give back the screen
  // a SwitchTo left.
  void Failed(const std::string& name);

  std::map<std::string, platform::ComponentRef<PanelBase>, std::less<>> panels;
  std::map<PanelOrder, platform::NodeRef> panelOrders;
  platform::NodeRef root_;
  // Panels in their loading sequence, not yet live.
  std::map<std::string, platform::ComponentRef<PanelBase>, std::less<>> loading_;
  // The last SwitchTo: the screen it opens and the one it closed.
  std::string switchTarget_, switchedFrom_;
  std::string lastScreen_;
  std::function<void(PanelBase&)> shownHook_;
};

}  // namespace foundation
