#pragma once
// Where a line of text may break, by the rules of the scripts it holds: at
// spaces; between two ideographs, kana or hangul; never inside a Latin word
// (letters, digits, apostrophes); never before closing punctuation ("！",
// "。", ")", ...) nor after opening punctuation ("（", "“", ...).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The code points of a UTF-8 text; a bad byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

// Whether a break may come between text[i - 1] and text[i] (0 < i < size).
bool MayBreakBefore(std::u32string_view text, std::size_t i);

struct WrappedLines {
  std::vector<std::u32string> lines;
  // A word was longer than the width and cut inside.
  bool brokeWord = false;
};
// Breaks at newlines and, when width > 0, wraps greedily at the break
// opportunities so each line measures at most `width`; the spaces at a
// break are dropped. A word wider than a line is cut by characters.
WrappedLines WrapLines(std::u32string_view text, float width,
                       const std::function<float(std::u32string_view)>& measure);

}  // namespace platform
