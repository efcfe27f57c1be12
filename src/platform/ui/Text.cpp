/*
 * Works out how much room a text needs and the font size it is drawn at. Both preferred sizes ask
 * shownFontSize first, which may measure several sizes against the node's rectangle. Measuring
 * happens in whole pixels and is divided by the canvas scale again, so callers get canvas units.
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
Vec2 MeasureText(const Text& text, int fontSize, float scale, bool wrapped) {
  FontCache* fonts = text.node().scene().fonts();
  if (!fonts || text.text().empty() || scale <= 0) return {};
  int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  // 0 means no wrapping, so a wrapped text in a very narrow rectangle passes at least 1.
  int wrapWidth = wrapped ? std::max(1, static_cast<int>(std::lround(text.node().rect().size().x * scale))) : 0;
  return fonts->Measure(text.text(), pixelSize, wrapWidth) / scale;
}

Vec2 MeasureText(const Text& text, bool wrapped) {
  return MeasureText(text, text.shownFontSize(), CanvasScaleOf(text.node()), wrapped);
}
}  // namespace

int Text::shownFontSize() const {
  if (minFontSize_ <= 0 || minFontSize_ >= fontSize_ || text_.empty()) return fontSize_;
  const Vec2 box = node().rect().size();
  const float scale = CanvasScaleOf(node());
  // The rectangle and canvas scale are compared too, because they can change without bumping the
  // revision.
  if (fit_.revision == revision_ && fit_.width == box.x && fit_.height == box.y && fit_.scale == scale) return fit_.size;
  auto fits = [&](int size) {
    const Vec2 need = MeasureText(*this, size, scale, wrap_);
    return need.x <= box.x + 0.5f && need.y <= box.y + 0.5f;
  };
  // The largest size that fits, found by halving; the smallest when none does.
  int low = minFontSize_, high = fontSize_;
  if (fits(high)) {
    low = high;
  } else {
    // high is known not to fit; low fits or is the untested minimum. From 10 and 40 the first try
    // is 25.
    while (low < high - 1) {
      const int mid = (low + high) / 2;
      (fits(mid) ? low : high) = mid;
    }
  }
  fit_ = {revision_, box.x, box.y, scale, low};
  return low;
}

float Text::preferredWidth() const { return MeasureText(*this, false).x; }

float Text::preferredHeight() const { return MeasureText(*this, wrap_).y; }

}  // namespace platform::ui
