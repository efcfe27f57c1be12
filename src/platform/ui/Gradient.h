#pragma once
// Colours the vertices of the image or text on its node with a two-colour
// gradient across the graphic, left to right or bottom to top, combined with
// each vertex's own colour. Add it after the graphic; it installs itself as
// that graphic's vertex effect and does nothing while disabled.
#include <span>
#include "platform/core/Math.h"
#include "platform/render/Vertex.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"

namespace platform {
class ComponentRegistry;
}

namespace platform::ui {

class Gradient : public Component, public VertexEffect {
 public:
  enum class Type1 { Horizontal = 0, Vertical = 1 };
  enum class Blend1 { Override = 0, Add = 1, Multiply = 2 };

  Type1 _gradientType = Type1::Horizontal;
  Blend1 _blendMode = Blend1::Multiply;
  // Shifts the gradient along its axis, in parts of the graphic's extent.
  float _offset = 0;
  Color startColor = Color::White();
  Color endColor = Color::White();

  // Becomes `graphic`'s vertex effect; graphic and effect share a node.
  void AttachTo(Graphic& graphic) { graphic.SetVertexEffect(this); }

  // The gradient at t (0 = start, 1 = end), clamped to its ends.
  Color Evaluate(float t) const { return Lerp(startColor, endColor, Clamp01(t)); }

  void ModifyVertices(std::span<Vertex> vertices, const Rect& localRect) override;

  // Adds the "Gradient" template reader: gradientType (horizontal,
  // vertical), blendMode (override, add, multiply), offset, startColor,
  // endColor. The node must already carry an Image or Text.
  static void Register(ComponentRegistry& registry);
};

}  // namespace platform::ui
