#pragma once
// Draws a sprite in its node's rectangle: whole (simple), 9-sliced, or
// filled part-way (horizontal, vertical or radial) by a fill amount.
#include "platform/core/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 = left, 1 = right. Vertical: 0 = bottom, 1 = top.
  // Radial360: 0 = bottom, 1 = right, 2 = top, 3 = left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Keep the sprite's aspect ratio inside the rectangle (simple images).
  bool preserveAspect = false;

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  // Sizes the node to the sprite's original pixel size.
  void SetNativeSize();

 private:
  Sprite sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
};

}  // namespace platform::ui
