/*
 * Measures texts with the font cache and reports those that do not fit their boxes. Check pairs
 * each box with every language table and passes the texts it finds to CheckText, which can also be
 * called directly with a text of the caller's own. Neither returns a result: findings go to the
 * diagnostics.
 */
#include "pipeline/TextFit.h"

#include <cmath>

#include "platform/text/FontCache.h"

namespace pipeline {

namespace {
// Rounding of the measures; less than this is not an overflow anyone sees.
constexpr float kSlack = 1;

std::string Size(float w, float h) { return std::to_string(int(std::ceil(w))) + "x" + std::to_string(int(std::ceil(h))); }
}  // namespace

void TextFit::Check(const std::string& file, const std::vector<TextBox>& boxes, const ContentTables& tables,
                    platform::FontCache& fonts, Diagnostics& out) {
  for (const TextBox& box : boxes) {
    if (box.languageId == 0) continue;
    for (const std::string& language : tables.languageTables()) {
      const nlohmann::json* record = tables.Record(language, box.languageId);
      // A language without this id, or without a string in it, is passed over silently; this check
      // judges size, not completeness.
      if (!record || !record->contains("text") || !(*record)["text"].is_string()) continue;
      CheckText(file, box, (*record)["text"].get<std::string>(),
                "text " + std::to_string(box.languageId) + " (" + language + ")", fonts, out);
    }
  }
}

void TextFit::CheckText(const std::string& file, const TextBox& box, const std::string& text, const std::string& label,
                        platform::FontCache& fonts, Diagnostics& out) {
  // A text that shrinks to fit fits when it fits at its smallest size.
  const int pixels = int(box.minFontSize > 0 ? box.minFontSize : box.fontSize);
  // Zero stands for no wrapping, so a wrapping box narrower than one pixel is raised to 1 to keep
  // it from being measured as a single line.
  const int wrapWidth = box.wrap ? std::max(1, int(box.width)) : 0;
  const platform::Vec2 size = fonts.Measure(text, pixels, wrapWidth);
  const std::string where = label + " at " + box.path;
  // In a box 100 wide, 101 still passes and 101.2 is reported as 102. The word test runs only when
  // the size fits, so a text gets at most one message.
  if (size.x > box.width + kSlack || size.y > box.height + kSlack)
    out.Add(file, box.line, where + " needs " + Size(size.x, size.y) + " in a box of " + Size(box.width, box.height));
  else if (box.wrap && fonts.Wrap(text, pixels, wrapWidth).brokeWord)
    out.Add(file, box.line, where + " cuts a word to fit its box of " + Size(box.width, box.height));
}

}  // namespace pipeline
