/*
 * Works out how much room a text needs, measuring it through the scene's font cache at device
 * pixel size and dividing by the canvas scale to return canvas units.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontCache.h"
#include "platform/ui/CanvasScaler.h"

namespace platform::ui {

namespace {
// Measures at the pixel size the text is drawn at, so layout matches pixels.
Vec2 MeasureText(const Text& text, bool wrapped) {
  FontCache* fonts = text.node().scene().fonts();
  if (!fonts || text.text().empty()) return {};
  float scale = CanvasScaleOf(text.node());
  if (scale <= 0) return {};
  // Size 40 at scale 1.5 is measured at 60 pixels; the floor of 1 keeps tiny text from rounding to
  // 0.
  int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize() * scale)));
  int wrapWidth = wrapped ? std::max(1, static_cast<int>(std::lround(text.node().rect().size().x * scale))) : 0;
  return fonts->Measure(text.text(), pixelSize, wrapWidth) / scale;
}
}  // namespace

float Text::preferredWidth() const { return MeasureText(*this, false).x; }

float Text::preferredHeight() const { return MeasureText(*this, wrap_).y; }

}  // namespace platform::ui
