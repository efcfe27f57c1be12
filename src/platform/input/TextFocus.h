#pragma once
// The scene's text focus: the one target that receives typed text. It lives
// as a component of the scene's root node (made on first use), so it belongs
// to its scene and goes with it.
#include "platform/input/TextInputTarget.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

namespace platform {

class Scene;

class TextFocus : public Component {
 public:
  static TextFocus& Of(Scene& scene);

  // The focused target, or null (also once its node is gone).
  TextInputTarget* target() const { return owner_ ? target_ : nullptr; }
  Node* targetNode() const { return owner_.get(); }
  // Focuses a target on a node; the previous one is told it lost the focus.
  void Set(TextInputTarget& target, Node& owner);
  // Takes the focus away from whoever has it, telling them.
  void Clear();

 private:
  TextInputTarget* target_ = nullptr;
  NodeRef owner_;
};

}  // namespace platform
