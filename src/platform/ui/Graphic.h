#pragma once
// Base of everything that draws a coloured shape for its node: images and
// texts. The colour tints the picture; its alpha is multiplied by the canvas
// groups above.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform::ui {

class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }

  // Whether the pointer can hit this graphic (on by default).
  bool raycastTarget = true;
  bool IsRaycastTarget() const override { return raycastTarget && enabled(); }

 private:
  Color color_ = Color::White();
};

}  // namespace platform::ui
