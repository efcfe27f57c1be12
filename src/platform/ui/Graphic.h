#pragma once
// Base of everything that draws a coloured shape for its node: images and
// texts. The colour tints the picture; its alpha is multiplied by the canvas
// groups above.
#include <span>

#include "platform/core/Math.h"
#include "platform/render/Vertex.h"
#include "platform/scene/Component.h"

namespace platform::ui {

// Recolours a graphic's vertices after they are made (a gradient, say). It
// gets them in the node's own space with the node's rectangle; a component
// on the same node installs itself with Graphic::SetVertexEffect.
class VertexEffect {
 public:
  virtual ~VertexEffect() = default;
  virtual void ModifyVertices(std::span<Vertex> vertices, const Rect& localRect) = 0;
};

class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }

  // Whether the pointer can hit this graphic (on by default).
  bool raycastTarget = true;
  bool IsRaycastTarget() const override { return raycastTarget && enabled(); }

  // Not owned: the effect lives on the same node, so it dies with the graphic.
  VertexEffect* vertexEffect() const { return vertexEffect_; }
  void SetVertexEffect(VertexEffect* effect) { vertexEffect_ = effect; }

 private:
  Color color_ = Color::White();
  VertexEffect* vertexEffect_ = nullptr;
};

}  // namespace platform::ui
