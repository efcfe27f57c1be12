/*
 * Keeps the live panels by class name and takes each one from creation to closing. Open either
 * shows a live panel again or builds a new one, directly or through LoadingSequence, and both ways
 * pass through Enter, which makes the new panel live. Failures to build mostly end in Failed,
 * which shows a toast and can reopen the screen that SwitchTo closed. Init must have found the
 * canvas root before a panel can be created.
 */
#include "foundation/panels/PanelController.h"

#include <vector>

#include "foundation/core/RoutineHost.h"
#include "foundation/loading/LoaderManager.h"
#include "foundation/panels/LoadingPanel.h"
#include "foundation/panels/Toast.h"
#include "foundation/panels/ToastType.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace foundation {

namespace {

constexpr std::pair<PanelOrder, const char*> kLayers[] = {
    {PanelOrder::Canvas, "Canvas"},
    {PanelOrder::CanvasEffect, "CanvasEffect"},
    {PanelOrder::CanvasTips, "CanvasTips"},
    {PanelOrder::CanvasWindows, "CanvasWindows"},
};

// Anchors on the parent's corners with a zero size delta make the node exactly as large as its
// parent, whatever that size is.
void Stretch(platform::Node& node) {
  platform::RectTransform& rt = node.rect();
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition({0, 0});
  rt.SetSizeDelta({0, 0});
}

}  // namespace

// Tweens a panel starts while it opens or closes are its window motion,
// which calm motion turns into a fade.
void PanelController::Animate(PanelBase& panel, bool open) {
  if (open && Instance().shownHook_) Instance().shownHook_(panel);
  platform::Engine* engine = panel.node().scene().engine();
  if (!engine) {
    open ? panel.OpenAnimation() : panel.CloseAnimation();
    return;
  }
  // The object lasts until the function returns, so it spans just the tweens started inside the
  // call. Nothing may use the panel after CloseAnimation, which may have destroyed it.
  platform::tween::TweenManager::WindowMotion window(engine->tweens(), open);
  open ? panel.OpenAnimation() : panel.CloseAnimation();
}

void PanelController::Init(platform::Scene& scene) {
  platform::Node* found = scene.Find("CanvasRoot");
  if (!found) {
    platform::Log::Error("PanelController: no scene node CanvasRoot");
    return;
  }
  root_ = found->ref();
  for (auto [order, name] : kLayers) {
    platform::Node* layer = found->Find(name);
    if (!layer) platform::Log::Error(std::string("PanelController: no layer CanvasRoot/") + name);
    panelOrders[order] = layer ? layer->ref() : platform::NodeRef();
  }
}

void PanelController::Open(std::string_view nameView, PanelArgs para) {
  std::string name(nameView);
  if (PanelBase* live = Find(name)) {
    bool cached = live->isCaching;
    live->OnShow(para);
    Animate(*live, true);
    // Cleared only after the opening hooks, so OnShow can still see from isCaching that the panel
    // returns from the cache.
    if (cached) live->isCaching = false;
    if (live->panelOrder == PanelOrder::Canvas) lastScreen_ = name;
    return;
  }
  // A second open during loading is dropped with its arguments. An entry whose panel has been
  // destroyed reads as null and does not block a new attempt.
  if (auto loading = loading_.find(name); loading != loading_.end() && loading->second) {
    platform::Log::Warn("Panel " + name + " is still loading");
    return;
  }
  const PanelRegistry::Factory* factory = PanelRegistry::Find(name);
  if (!factory) {
    platform::Log::Error("No panel class " + name);
    Failed(name);
    return;
  }
  platform::Node* parent = root_.get();
  // Failed is not called here, as its toast would need the same missing root.
  if (!parent) {
    platform::Log::Error("Panel " + name + ": PanelController has no CanvasRoot");
    return;
  }
  // The node starts directly under the root because its layer is known only after OnInit has set
  // panelOrder.
  platform::Node* holder = parent->AddChild(name);
  Stretch(*holder);
  PanelBase& panel = (*factory)(*holder);
  panel.className_ = name;
  try {
    panel.OnInit();
    if (panel.isLoading) {
      RoutineHost* host = RoutineHost::Current();
      if (!host) {
        platform::Log::Error("Panel " + name + ": no start-up object to load it on");
        panel.Destroy(&panel, name);
        return;
      }
      // The entry is made before the sequence starts, since the sequence is what removes it.
      loading_[name] = holder->GetRef<PanelBase>();
      host->StartRoutine(LoadingSequence(name, holder->GetRef<PanelBase>(), std::move(para)));
      return;
    }
    if (!panel.Init()) {
      panel.Destroy(&panel, name);
      Failed(name);
      return;
    }
    PlaceOnLayer(panel);
    panel.Inited();
  } catch (...) {
    // A panel that failed half-way is not kept.
    panel.Destroy(&panel, name);
    Failed(name);
    throw;
  }
  // The panel becomes live before OnShow, so code called from there can already find it by name.
  Enter(name, panel);
  panel.OnShow(para);
  Animate(panel, true);
}

// The name and arguments are taken by value because they must outlive the caller across the waits.
// The panel may be destroyed during a wait, so its reference is read again after each one. The
// loading panel is opened by name and must already be registered; if it is not, the sequence goes
// on without it.
platform::Routine PanelController::LoadingSequence(std::string name, platform::ComponentRef<PanelBase> panel,
                                                   PanelArgs para) {
  // The controller may be replaced while this waits, so it is looked up anew.
  PanelController::Instance().Open(LoadingPanel::kName, {1.0f});
  PanelBase* p = panel.get();
  if (!p || !p->Init()) co_return Abandon(name, p);
  PanelController::Instance().PlaceOnLayer(*p);
  co_await platform::Seconds(kLoadingStepSeconds);
  if (!(p = panel.get())) co_return Abandon(name, nullptr);
  try {
    p->Inited();
  } catch (...) {
    Abandon(name, p);
    throw;
  }
  co_await platform::Seconds(kLoadingStepSeconds);
  if (!(p = panel.get())) co_return Abandon(name, nullptr);
  PanelController& controller = PanelController::Instance();
  controller.loading_.erase(name);
  controller.Enter(name, *p);
  p->OnShow(para);
  Animate(*p, true);
  // Closed last, so the loading picture stays until the new panel has been shown.
  controller.Close(LoadingPanel::kName);
}

void PanelController::Abandon(const std::string& name, PanelBase* panel) {
  PanelController& controller = PanelController::Instance();
  controller.loading_.erase(name);
  if (panel) panel->Destroy(panel, name);
  // This must come before Failed, which may reopen a screen that needs the loading panel itself;
  // closing it afterwards would take that screen's picture away.
  controller.Close(LoadingPanel::kName);
  controller.Failed(name);
}

void PanelController::Failed(const std::string& name) {
  // A toast that cannot open would otherwise ask for another toast without end.
  if (name == Toast::kName || name == LoadingPanel::kName) return;
  if (name == switchTarget_) {
    // Both names are emptied before the old screen is reopened. If A was left for B and B fails, A
    // is opened; should A fail too, it no longer matches the target and only the toast follows.
    std::string back = std::exchange(switchedFrom_, {});
    switchTarget_.clear();
    if (!back.empty() && !Find(back)) {
      platform::Log::Error("Panel " + name + " could not be opened; back to " + back);
      Open(back);
    }
  }
  Open(Toast::kName, {ToastType::LangID, kNotLoadedText});
}

// This really asks the loader for the template, so it is more than a lookup. A class must already
// be registered, as only the typed Open registers one by itself.
bool PanelController::CanOpen(std::string_view name) const {
  if (Find(name)) return true;
  if (!PanelRegistry::Find(name)) return false;
  std::shared_ptr<ILoader> loader = LoaderManager::Instance().loader;
  return loader && loader->GetABGO(std::string(name)) != nullptr;
}

bool PanelController::SwitchTo(std::string_view from, std::string_view to, PanelArgs para) {
  if (!CanOpen(to)) {
    platform::Log::Error("Panel " + std::string(from) + " stays open: " + std::string(to) + " cannot be opened");
    Open(Toast::kName, {ToastType::LangID, kNotLoadedText});
    return false;
  }
  Close(from);
  // Recorded before Open, because a panel without isLoading succeeds or fails inside that call.
  // True means that the old screen was closed; the new one may still be loading.
  switchTarget_ = to;
  switchedFrom_ = from;
  Open(to, std::move(para));
  return true;
}

void PanelController::Close(std::string_view name) {
  if (PanelBase* live = Find(name)) Animate(*live, false);
}

void PanelController::LanguageChanged() {
  // A panel's refresh may open or close others, so the list is taken first.
  std::vector<platform::ComponentRef<PanelBase>> live;
  for (auto& [name, panel] : panels) live.push_back(panel);
  // References are kept instead of pointers, since one panel's refresh may destroy a later one.
  // Hidden, cached panels are refreshed as well.
  for (auto& panel : live)
    if (PanelBase* p = panel.get()) p->OnLanguageChanged();
}

// Returns cached panels too, so a result does not mean that the panel is on screen. An entry whose
// panel is gone gives null.
PanelBase* PanelController::Find(std::string_view name) const {
  auto found = panels.find(name);
  return found == panels.end() ? nullptr : found->second.get();
}

platform::Node* PanelController::PanelRoot(std::string_view name) const {
  PanelBase* live = Find(name);
  return live ? live->panelTransform : nullptr;
}

platform::Node* PanelController::Layer(PanelOrder order) const {
  auto found = panelOrders.find(order);
  return found == panelOrders.end() ? nullptr : found->second.get();
}

void PanelController::Forget(const std::string& name, const PanelBase* panel) {
  auto found = panels.find(name);
  // Another living panel under the same name keeps its entry; this matters when a half-built panel
  // is destroyed.
  if (found != panels.end() && (!found->second || found->second.get() == panel)) panels.erase(found);
}

void PanelController::PlaceOnLayer(PanelBase& panel) {
  platform::Node* layer = Layer(panel.panelOrder);
  if (!layer) {
    platform::Log::Error("Panel " + panel.className() + ": no layer " + std::to_string(int(panel.panelOrder)));
    // Without its layer the panel stays directly under the root, and opening goes on.
    return;
  }
  panel.node().SetParent(layer);
}

// Arriving here completes a SwitchTo, so a later failure no longer brings the old screen back.
// Only Canvas panels count as the last screen; windows and tips leave it unchanged.
void PanelController::Enter(const std::string& name, PanelBase& panel) {
  if (name == switchTarget_) switchTarget_.clear(), switchedFrom_.clear();
  if (panel.panelOrder == PanelOrder::Canvas) lastScreen_ = name;
  panels[name] = platform::ComponentRef<PanelBase>(panel.node().ref(), &panel);
}

}  // namespace foundation
