#pragma once
// Finger and eye sizes of a layout at the 1080x1920 reference: every Button
// the pointer can hit is at least kMinTapSize square, or holds a pointer-hit
// graphic of that size (the image or text inside a button is what the
// pointer hits); no Text is below kMinFontSize, nor shrinks to fit below
// kMinShrunkFontSize. Sizes follow the anchors from a root that fills the
// reference, times the scales on the way; a zero scale is a node waiting to
// be tweened in and counts as 1.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "pipeline/Diagnostics.h"

namespace pipeline {

// A text box at the reference size; languageId is its layout's language
// text (0: the code sets it). A text with minFontSize > 0 shrinks to fit.
struct TextBox {
  std::string path;
  int line = 1;
  float width = 0, height = 0, fontSize = 40, minFontSize = 0;
  bool wrap = true;
  int languageId = 0;
};

class LayoutSizes {
 public:
  static constexpr float kMinTapSize = 96;
  static constexpr float kMinFontSize = 28;
  // A text with minFontSize shrinks no further than this when it is too long.
  static constexpr float kMinShrunkFontSize = 26;
  static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

  // Reports each problem on the line of the node's name in `text`; gives
  // the boxes of all its texts (for TextFit).
  static std::vector<TextBox> Check(const std::string& file, const std::string& text, const nlohmann::json& root,
                                    Diagnostics& out);
};

}  // namespace pipeline
