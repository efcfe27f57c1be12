#pragma once
// Texts that fit: every language text of every layout laid out with the
// game's real fonts at its real size, in every language table. A text that
// is wider or taller than its box, or that had to cut a word to wrap, is
// reported on its node's line with its text id and language. A text that
// shrinks to fit is laid out at its smallest size; a box without a language
// text (set by the code) is left to the caller, who knows its texts.
#include <string>
#include <vector>

#include "pipeline/ContentTables.h"
#include "pipeline/Diagnostics.h"
#include "pipeline/LayoutSizes.h"

namespace platform {
class FontCache;
}

namespace pipeline {

class TextFit {
 public:
  static void Check(const std::string& file, const std::vector<TextBox>& boxes, const ContentTables& tables,
                    platform::FontCache& fonts, Diagnostics& out);
  // One text in one box, named by `label` ("text 10034 (language_en)").
  static void CheckText(const std::string& file, const TextBox& box, const std::string& text, const std::string& label,
                        platform::FontCache& fonts, Diagnostics& out);
};

}  // namespace pipeline
