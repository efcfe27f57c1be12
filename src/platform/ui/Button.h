#pragma once
// A tap target: a click on the button's node or anything inside it runs the
// click listeners. A button that is not interactable (its own flag or a canvas
// group above) still takes the tap, so nothing behind it reacts, but does nothing.
#include <functional>

#include "platform/input/ListenerList.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform::ui {

class Button : public Component, public PointerClickHandler {
 public:
  using ListenerId = ListenerList<>::Id;

  bool interactable = true;
  // Its own flag and the canvas groups above.
  bool IsInteractable() const;

  ListenerId AddClickListener(std::function<void()> listener) { return onClick_.Add(std::move(listener)); }
  void RemoveClickListener(ListenerId id) { onClick_.Remove(id); }
  void RemoveAllClickListeners() { onClick_.Clear(); }
  std::size_t clickListenerCount() const { return onClick_.size(); }

  // Runs the listeners as a tap would (when interactable).
  void Click();
  void OnPointerClick(PointerEventData& data) override;

 private:
  ListenerList<> onClick_;
};

}  // namespace platform::ui
