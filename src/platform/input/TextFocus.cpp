/*
 * Finds or adds the focus component on the scene's root and moves the focus between targets,
 * telling the old one.
 */
#include "platform/input/TextFocus.h"

#include "platform/scene/Scene.h"

namespace platform {

TextFocus& TextFocus::Of(Scene& scene) {
  if (auto* focus = scene.root().Get<TextFocus>()) return *focus;
  return scene.root().Add<TextFocus>();
}

void TextFocus::Set(TextInputTarget& target, Node& owner) {
  // Focusing the same live target again sends no OnFocusLost.
  if (target_ == &target && owner_) return;
  Clear();
  target_ = &target;
  owner_ = owner.ref();
}

void TextFocus::Clear() {
  // Null once the owner is gone, so a stale pointer is not called.
  TextInputTarget* previous = target();
  target_ = nullptr;
  owner_ = NodeRef();
  if (previous) previous->OnFocusLost();
}

}  // namespace platform
