#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform::ui {

float CanvasScaler::ScaleFor(Vec2 screen) const {
  // A scale of 1 here keeps the logarithms below, and the division by the scale in Apply, finite.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float byWidth = screen.x / referenceResolution.x;
  float byHeight = screen.y / referenceResolution.y;
  // A 1536x2048 screen against 1080x1920 is wider, so the height decides: scale 1.07, canvas
  // 1440x1920.
  bool wider = screen.x * referenceResolution.y > referenceResolution.x * screen.y;
  float match = wider ? 1 : Clamp01(matchWidthOrHeight);
  // Blend in log space so halfway between x0.5 and x2 is x1.
  return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), match));
}

void CanvasScaler::Apply() {
  Vec2 screen = node().scene().screenSize();
  appliedScreen_ = screen;
  appliedReference_ = referenceResolution;
  appliedMatch_ = matchWidthOrHeight;
  scale_ = ScaleFor(screen);
  RectTransform& rt = node().rect();
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition({0, 0});
  // A screen wider than the layout shows the layout whole, centred: stretched
  // pictures keep their shape and the sides are left to the backdrop.
  Vec2 canvas = screen / scale_;
  if (referenceResolution.x > 0 && referenceResolution.y > 0 &&
      screen.x * referenceResolution.y > referenceResolution.x * screen.y) canvas = referenceResolution;
  rt.SetSizeDelta(canvas);
  rt.SetLocalScale(Vec3{scale_, scale_, 1});
}

void CanvasScaler::Update() {
  if (node().scene().screenSize() != appliedScreen_ || referenceResolution != appliedReference_ ||
      matchWidthOrHeight != appliedMatch_)
    Apply();
}

float CanvasScaleOf(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    auto* scaler = n->Get<CanvasScaler>();
    if (scaler && scaler->enabled()) return n->rect().localScale().y;
  }
  return 1;
}

}  // namespace platform::ui
