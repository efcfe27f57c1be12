/*
 * Gives panels their shared life cycle: building the template, showing and hiding it through a
 * canvas group, and ending each close by the cache policy. PanelController holds the live panels
 * by class name, and closing, caching and destroying all look the panel up there. Init must
 * succeed before the node helpers can find anything, since they search under panelTransform.
 */
#include "foundation/panels/PanelBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "foundation/helpers/Helper.h"
#include "foundation/loading/AssetTemplate.h"
#include "foundation/loading/LoaderManager.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/store/ConstClass.h"
#include "platform/Engine.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace foundation {

platform::Engine& PanelBase::engine() const {
  platform::Engine* engine = node().scene().engine();
  if (!engine) throw platform::Error("Panel " + className_ + " is not in an engine's scene");
  return *engine;
}

// The panel catches taps only on the windows and tips layers; a modal flag on a panel of another
// layer has no effect here.
bool PanelBase::IsRaycastTarget() const {
  if (!isModal || (panelOrder != PanelOrder::CanvasWindows && panelOrder != PanelOrder::CanvasTips)) return false;
  // Only while shown: a hidden, cached window must not block the screen.
  return panelTransform && panelTransform->activeInHierarchy() && !isCaching && canvasGroup &&
         canvasGroup->blocksRaycasts && canvasGroup->alpha > 0;
}

void PanelBase::OpenAnimation() {
  OnShowing();
  node().SetAsLastSibling();
  if (canvasGroup) Helper::SetActive(*canvasGroup, true);
  OnShowed();
}

// DestroyThisPanelObj comes last because it may destroy the panel; an override that keeps this
// order must not use its members afterwards.
void PanelBase::CloseAnimation() {
  OnClosing();
  if (canvasGroup) Helper::SetActive(*canvasGroup, false);
  OnClosed();
  DestroyThisPanelObj();
}

void PanelBase::Destroy(PanelBase* panel, const std::string& name) {
  // The panel leaves the controller first, so that a lookup by name no longer returns it once its
  // node is being destroyed.
  PanelController::Instance().Forget(name, panel);
  if (panel) panel->node().Destroy();
}

void PanelBase::OnClickEventForButton(platform::ui::Button& button, std::function<void()> tweenCallback) {
  platform::NodeRef target = button.node().ref();
  // The scale is read when the button is wired, not when it is tapped. A second tap during the
  // shrink, at 0.95 say, therefore still goes to 0.9 and back to 1 instead of making the button
  // smaller for good.
  float s = button.node().rect().localScale().x;
  button.AddClickListener([this, target, s, tweenCallback = std::move(tweenCallback)] {
    platform::Node* pressed = target.get();
    if (!pressed) return;
    platform::tween::TweenManager& tweens = engine().tweens();
    // The sequence ends with the button's node, so a panel destroyed
    // meanwhile never runs the callback.
    platform::tween::Sequence press = tweens.NewSequence();
    press.Append(tweens.Scale(*pressed, s * 0.9f, ConstClass::PanelTime));
    press.Append(tweens.Scale(*pressed, s, ConstClass::PanelTime));
    // The callback is copied into each sequence, as the listener may run many times. It starts
    // only after both scale steps, so the action comes two PanelTime later than the tap.
    if (tweenCallback) press.AppendCallback(tweenCallback);
  });
}

// On false, panelTransform and canvasGroup are still null, and the caller has to destroy the
// panel. className_ must be set before, since it selects the template.
bool PanelBase::Init() {
  std::shared_ptr<ILoader> loader = LoaderManager::Instance().loader;
  if (!loader) {
    platform::Log::Error("Panel " + className_ + ": no asset loader installed");
    return false;
  }
  if (!artBundle.empty()) loader->GetABGORes(artBundle);
  // The file name is lower-cased by the loader; the template inside keeps
  // the class name's case.
  std::shared_ptr<const AssetTemplate> layout = loader->GetABGO(className_);
  platform::Node* made = layout ? layout->Instantiate(node()) : nullptr;
  if (!made) {
    platform::Log::Error("Panel " + className_ + ": no template " + className_);
    return false;
  }
  panelTransform = made;
  canvasGroup = made->Get<platform::CanvasGroup>();
  // Showing and hiding go through the group; a layout without one still works.
  if (!canvasGroup) canvasGroup = &made->Add<platform::CanvasGroup>();
  return true;
}

void PanelBase::Close() { PanelController::Instance().Close(className_); }

void PanelBase::DestroyThisPanelObj() {
  // Null when the panel has already been forgotten, for example by a close hook that destroyed it;
  // nothing is left to do then.
  PanelBase* live = PanelController::Instance().Find(className_);
  if (!live) return;
  // Kept or not, it is off the screen: its textures need not wait a second.
  engine().ScreenLeft();
  switch (live->cacheType) {
    case CacheType::Always:
      live->isCaching = true;
      break;
    case CacheType::Cache:
      live->isCaching = true;
      // Counted from the latest close: an earlier timer must not cut a
      // later stay short.
      live->cacheTimer_.Stop();
      // Closed at 0 s, reopened at 2 s and closed again at 4 s, the panel is kept until 9 s.
      // Without the Stop above, the first timer would find it hidden at 5 s and destroy it.
      live->cacheTimer_ = engine().routines().Invoke(live->node(), [live] { live->WaitCaching(); }, kCacheSeconds);
      break;
    case CacheType::RealTime:
      live->Destroy(live, className_);
      break;
  }
}

void PanelBase::WaitCaching() {
  // Reopening does not stop the timer but clears isCaching, so this check is what spares a panel
  // that is back on screen.
  if (!isCaching) return;
  if (PanelBase* live = PanelController::Instance().Find(className_)) live->Destroy(live, className_);
}

platform::Node* PanelBase::FindNode(std::string_view path) const {
  platform::Node* found = panelTransform ? panelTransform->Find(path) : nullptr;
  if (found) return found;
  // Name the first missing step: a renamed parent then reads as such, not as
  // every node below it gone.
  std::string_view missing = path;
  // Tries ever longer beginnings of the path: for "BG/List/Content" first "BG", then "BG/List". If
  // both exist, only the last step is missing and the message adds nothing in brackets.
  for (std::size_t slash = path.find('/'); panelTransform && slash != std::string_view::npos;
       slash = path.find('/', slash + 1)) {
    if (!panelTransform->Find(path.substr(0, slash))) {
      missing = path.substr(0, slash);
      break;
    }
  }
  std::string message = "Panel " + className_ + ": no node " + std::string(path);
  if (missing != path) message += " (" + std::string(missing) + " is missing)";
  platform::Log::Warn(message);
  return nullptr;
}

void PanelBase::LogNoComponent(std::string_view path, const std::type_info& type) const {
  int status = 0;
  // The demangled name is allocated with malloc, so it must be released with free. If demangling
  // fails, the raw type name is logged.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  platform::Log::Warn("Panel " + className_ + ": node " + std::string(path) + " has no " +
                      (status == 0 && readable ? readable.get() : type.name()));
}

// Call it from Inited, which runs once for a panel, rather than from OnShow, which runs on every
// open.
void PanelBase::Wire(std::string_view path, std::function<void()> action, Press press) {
  auto* button = Find<platform::ui::Button>(path);
  if (!button) return;
  if (press == Press::Animated)
    OnClickEventForButton(*button, std::move(action));
  else
    button->AddClickListener(std::move(action));
}

// The id is turned into a string at once, so the label does not follow a later language change;
// OnLanguageChanged has to set it again.
void PanelBase::SetText(std::string_view path, int textId) const {
  SetText(path, LanguageManager::Instance().Text(textId));
}

void PanelBase::SetText(std::string_view path, const std::string& text) const {
  if (auto* label = Find<platform::ui::Text>(path)) label->SetText(text);
}

}  // namespace foundation
