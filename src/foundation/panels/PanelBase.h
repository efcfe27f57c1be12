#pragma once
// Base of every screen, window and pop-up. A panel is a behaviour on its own
// node, which the controller places on a layer and which owns the panel's
// instantiated template; destroying the panel destroys that node. The hooks
// run in the order PanelController documents; subclasses override them and
// declare their class name once as `static constexpr const char* kName`.
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "foundation/panels/CacheType.h"
#include "foundation/panels/PanelArgs.h"
#include "foundation/panels/PanelOrder.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace platform {
class CanvasGroup;
class Engine;
class Node;
namespace ui {
class Button;
}
}  // namespace platform

namespace foundation {

class PanelBase : public platform::Behaviour {
 public:
  // Informational name constant (an AssetsPath value), set in OnInit.
  std::string PanelPath;
  // Root of the instantiated template; null until Init.
  platform::Node* panelTransform = nullptr;
  platform::CanvasGroup* canvasGroup = nullptr;
  CacheType cacheType = CacheType::RealTime;
  PanelOrder panelOrder = PanelOrder::Canvas;
  bool isCaching = false;
  bool isLoading = false;
  // Shown on the windows or tips layer, the panel takes every tap outside
  // its own controls, so nothing beneath it reacts (a toast sets it false).
  bool isModal = true;
  // A child reads this window, so read-aloud may offer it a speaker;
  // grown-ups' windows and those with nothing to read clear it in OnInit.
  bool readAloud = true;
  // A bundle "item/<name>" of art the template shows besides its own,
  // opened before the template is built; empty for none (set in OnInit).
  std::string artBundle;

  // Runs OnShowing, draws the panel on top of its layer, shows it, OnShowed.
  virtual void OpenAnimation();
  // Runs OnClosing, hides the panel, OnClosed, then DestroyThisPanelObj.
  virtual void CloseAnimation();
  // Before the template exists: set PanelPath, the layer, the cache policy,
  // isLoading, artBundle; subscribe to events.
  virtual void OnInit() {}
  // Once the template exists: look nodes up, wire buttons.
  virtual void Inited() {}
  // On every open, with the open arguments.
  virtual void OnShow(const PanelArgs& para) {}
  virtual void OnShowing() {}
  virtual void OnShowed() {}
  virtual void OnClosing() {}
  virtual void OnClosed() {}
  // After the language changed: set the texts code put on the panel again.
  virtual void OnLanguageChanged() {}
  // Forgets the panel in the controller and destroys it with its template.
  // Overrides unsubscribe from events, then call the base.
  virtual void Destroy(PanelBase* panel, const std::string& name);
  // Adds a press to the button: scale to 0.9 of its x scale and back, 0.1 s
  // each, then tweenCallback.
  virtual void OnClickEventForButton(platform::ui::Button& button, std::function<void()> tweenCallback);

  // Loads and instantiates the template named by the class name from the
  // bundle "item/<lower-cased class name>";
  // false (and logged) when it is missing or cannot be built.
  bool Init();
  void Close();
  // The end of every close, by the cache policy.
  void DestroyThisPanelObj();
  // Destroys the panel if it is still hidden and kept.
  void WaitCaching();

  // The full-screen catch of a modal window (see isModal).
  bool IsRaycastTarget() const override;

  // The class name the panel was opened by; panels and templates are found by it.
  const std::string& className() const { return className_; }
  // A node of the template by path; null when missing, logged with the panel,
  // the path and the first part of it that is not there.
  platform::Node* FindNode(std::string_view path) const;
  // The component T of the node at path; null and logged (as FindNode, or
  // with the component missing) otherwise.
  template <class T>
  T* Find(std::string_view path) const {
    platform::Node* found = FindNode(path);
    T* component = found ? found->template Get<T>() : nullptr;
    if (found && !component) LogNoComponent(path, typeid(T));
    return component;
  }
  // How a wired button answers: with the press animation before the action,
  // or at once.
  enum class Press { Animated, Instant };
  // Runs action when the button at path is tapped; logged as Find when the
  // node or its button is missing.
  void Wire(std::string_view path, std::function<void()> action, Press press = Press::Animated);
  // Sets the text at path to the current language's text textId, or to text.
  void SetText(std::string_view path, int textId) const;
  void SetText(std::string_view path, const std::string& text) const;

  static constexpr double kCacheSeconds = 5.0;

 protected:
  platform::Engine& engine() const;

 private:
  friend class PanelController;
  void LogNoComponent(std::string_view path, const std::type_info& type) const;

  std::string className_;
  platform::RoutineHandle cacheTimer_;
};

}  // namespace foundation
