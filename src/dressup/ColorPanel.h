#pragma once
// The row of preset hair colours inside the dress-up screen, shown while a
// hair tab is open: one swatch per hair row of "total_color", a tap tints
// the doll's hair; its "Grid/Draw" button opens the mixer. The swatch of
// the doll's current hair colour shows its "select" mark.
#include <string>
#include <vector>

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
  void Update() override;
  void OnDestroy() override;

  static void Register(platform::ComponentRegistry& registry);

 private:
  struct Swatch {
    std::string colorLabel;
    platform::Node* mark;  // the swatch's "select" child, or null
  };
  // Marks the swatch whose colour the doll's hair has (none for a mixed one).
  void MarkCurrent(const std::string& hairColor);

  platform::Node* Grid = nullptr;
  platform::Color outColor;
  std::vector<Swatch> swatches_;
  std::string marked_;
};

}  // namespace dressup
