/*
 * Runs the click listeners only while the button is active, enabled and interactable, whether the
 * call is a tap or direct.
 */
#include "platform/ui/Button.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"

namespace platform::ui {

bool Button::IsInteractable() const { return interactable && GroupsInteractable(node()); }

void Button::Click() {
  if (isActiveAndEnabled() && IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace platform::ui
