/*
 * Finds the lowest and highest vertex along the chosen axis, turns each vertex's place between
 * them into a position on the gradient, and blends the colour there with the vertex's own. The
 * range comes from the vertices, not from the node's rectangle, so the gradient spans the shape
 * itself. Register builds the component from template properties and attaches it to the graphic
 * already on the node.
 */
#include "platform/ui/Gradient.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include "platform/core/Error.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Node.h"
#include "platform/template/Properties.h"

namespace platform::ui {

namespace {

// Clamping first makes added colours saturate instead of wrapping: 0.8 + 0.5 gives 255.
std::uint8_t ToByte(float v) { return std::uint8_t(std::lround(Clamp01(v) * 255.f)); }

}  // namespace

void Gradient::ModifyVertices(std::span<Vertex> vertices, const Rect&) {
  if (vertices.empty() || !isActiveAndEnabled()) return;
  auto coordinate = [this](const Vertex& v) { return _gradientType == Type1::Horizontal ? v.position.x : v.position.y; };
  auto [lo, hi] = std::minmax_element(vertices.begin(), vertices.end(),
                                      [&](const Vertex& a, const Vertex& b) { return coordinate(a) < coordinate(b); });
  float smallest = coordinate(*lo);
  float extent = coordinate(*hi) - smallest;
  // The offset is subtracted, so a positive one moves the gradient towards the right or the top.
  // With 0.25 the first vertex gets -0.25, which Evaluate clamps to the start colour, and the last
  // gets 0.75, short of the end colour.
  for (Vertex& v : vertices) {
    // A graphic with no extent along the axis (a line) takes the start colour.
    float t = (extent > 0 ? (coordinate(v) - smallest) / extent : 0) - _offset;
    Color g = Evaluate(t);
    Color own{v.color.r / 255.f, v.color.g / 255.f, v.color.b / 255.f, v.color.a / 255.f};
    Color out;
    switch (_blendMode) {
      case Blend1::Override: out = g; break;
      case Blend1::Add: out = {own.r + g.r, own.g + g.g, own.b + g.b, own.a + g.a}; break;
      case Blend1::Multiply: out = own * g; break;
    }
    v.color = SDL_Color{ToByte(out.r), ToByte(out.g), ToByte(out.b), ToByte(out.a)};
  }
}

void Gradient::Register(ComponentRegistry& registry) {
  registry.Register("Gradient", [](Node& node, const nlohmann::json& properties, const TemplateContext&) {
    Properties p(properties, "Gradient");
    // Looked up before the gradient is added, so a node without a graphic fails with no gradient
    // left on it.
    Graphic* graphic = node.Get<Graphic>();
    if (!graphic) throw Error("Gradient: the node has no Image or Text to colour");
    auto& gradient = node.Add<Gradient>();
    gradient._gradientType =
        p.Enum<Type1>("gradientType", {{"horizontal", Type1::Horizontal}, {"vertical", Type1::Vertical}}, Type1::Horizontal);
    gradient._blendMode = p.Enum<Blend1>(
        "blendMode", {{"override", Blend1::Override}, {"add", Blend1::Add}, {"multiply", Blend1::Multiply}},
        Blend1::Multiply);
    gradient._offset = p.Number("offset", 0);
    gradient.startColor = p.Colour("startColor", Color::White());
    gradient.endColor = p.Colour("endColor", Color::White());
    p.Finish();
    gradient.AttachTo(*graphic);
  });
}

}  // namespace platform::ui
