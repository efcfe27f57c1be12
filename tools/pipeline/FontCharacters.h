#pragma once
// The characters the web build's cut-down font keeps: every character of
// the content's tables, layouts and princesses (the game's texts and names),
// the Latin, digits and punctuation anything typed or formatted may need,
// and for typed doll names the Chinese of the common character sets
// (GB 2312's 3,755 first-level simplified hanzi and Big5's 5,401 frequent
// traditional ones). Whatever else a text holds is drawn from the fallback
// faces, or shown as the placeholder.
#include <filesystem>
#include <set>
#include <string>

#include "pipeline/ContentSources.h"

namespace pipeline {

class FontCharacters {
 public:
  // Code points, without controls: those of the content alone, and those
  // with the fixed sets added.
  static std::set<char32_t> OfContent(const ContentSources& sources);
  static std::set<char32_t> Collect(const ContentSources& sources);
  // As UTF-8 text, in code point order (what a subsetter's text file takes).
  static std::string Utf8(const std::set<char32_t>& characters);
};

}  // namespace pipeline
