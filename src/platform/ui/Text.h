#pragma once
// A UTF-8 text (Latin and Chinese) drawn in the node's rectangle with one
// font size, colour, alignment and optional word wrapping. With a smallest
// size, a text too big for its rectangle is drawn at the largest size down
// to that one at which it fits. The rendered text is cached until the text,
// size or width changes.
#include <memory>
#include <string>
#include <utility>

#include "platform/ui/Graphic.h"

namespace platform {
class TexturePage;
}

namespace platform::ui {

class Text : public Graphic {
 public:
  enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

  const std::string& text() const { return text_; }
  void SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    ++revision_;
  }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    ++revision_;
  }
  // 0: always drawn at fontSize.
  int minFontSize() const { return minFontSize_; }
  void SetMinFontSize(int size) {
    if (size == minFontSize_) return;
    minFontSize_ = size;
    ++revision_;
  }
  // The size the text is drawn at: fontSize, or smaller to fit its rectangle.
  int shownFontSize() const;
  Align alignment() const { return alignment_; }
  void SetAlignment(Align align) { alignment_ = align; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    ++revision_;
  }

  // The width the text needs on one line, in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;

  // Bumped whenever something that changes the rendered pixels changes; the
  // renderer re-renders its cached texture when it differs.
  unsigned revision() const { return revision_; }

  // The text as last rendered (white, in font pixels) and what it was
  // rendered for; kept up to date by the draw list builder.
  struct Rendered {
    std::shared_ptr<TexturePage> page;
    unsigned revision = 0;
    int pixelSize = 0;
    int wrapWidth = 0;
    int horizontalAlign = 0;
    bool uploaded = false;  // the page once had a texture, so losing it means the renderer went away
  };
  Rendered& rendered() { return rendered_; }

 private:
  std::string text_;
  int fontSize_ = 40;
  int minFontSize_ = 0;
  // shownFontSize for this revision and rectangle.
  struct Fit {
    unsigned revision = ~0u;
    float width = -1, height = -1, scale = -1;
    int size = 0;
  };
  mutable Fit fit_;
  Align alignment_ = Align::MiddleCenter;
  bool wrap_ = true;
  unsigned revision_ = 0;
  Rendered rendered_;
};

}  // namespace platform::ui
