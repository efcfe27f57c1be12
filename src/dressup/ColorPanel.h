#pragma once
// The row of preset hair colours inside the dress-up screen, shown while a
// hair tab is open: one swatch per hair row of "total_color", a tap tints
// the doll's hair; its "Grid/Draw" button opens the mixer.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class Node;
}  // namespace platform

namespace dressup {

class ColorPanel : public platform::Behaviour {
 public:
  static inline ColorPanel* _instance = nullptr;

  // Shows or hides the row; the screen's delete button shows exactly when
  // the row is hidden.
  void Show(bool isShow);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Register(platform::ComponentRegistry& registry);

 private:
  platform::Node* Grid = nullptr;
  platform::Color outColor;
};

}  // namespace dressup
