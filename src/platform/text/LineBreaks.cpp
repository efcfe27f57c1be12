/*
 * Converts between UTF-8 and code points and wraps text into lines. WrapLines splits at newlines,
 * then cuts each paragraph that is too wide at the last place MayBreakBefore allows, or between
 * characters when no such place fits. It knows nothing of fonts: widths come from the caller's
 * measure function, which is called on many prefixes of the same paragraph.
 */
#include "platform/text/LineBreaks.h"

namespace platform {

namespace {

bool InRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Ideographs, kana, hangul and the fullwidth forms: each one a unit a line may end after.
bool IsWide(char32_t c) {
  // The range also holds the ideographic space and CJK punctuation, so MayBreakBefore has to test
  // for spaces and brackets first.
  return InRange(c, 0x2E80, 0x9FFF) || InRange(c, 0xAC00, 0xD7AF) || InRange(c, 0xF900, 0xFAFF) ||
         InRange(c, 0xFF00, 0xFFEF) || InRange(c, 0x20000, 0x3FFFF);
}

bool IsClosing(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"!%),.:;?]}\u00BB\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u30FC"
      U"\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF5E";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool IsOpening(char32_t c) {
  static constexpr std::u32string_view kOpening =
      U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";
  return kOpening.find(c) != std::u32string_view::npos;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    // The lead byte's top bits give the number of bytes that follow; -1 marks a stray continuation
    // byte or an invalid lead.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + std::size_t(extra) >= utf8.size())) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits: 0xD7 0x90 gives 0x17, then (0x17 << 6) | 0x10 = 0x5D0.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool good = true;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(utf8[i + std::size_t(k)]);
      if ((next & 0xC0) != 0x80) good = false;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(good ? c : char32_t(0xFFFD));
    // After a bad sequence only one byte is skipped, so a valid character right behind it is still
    // read.
    i += good ? std::size_t(extra) + 1 : 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(char(c));
    } else if (c < 0x800) {
      out.push_back(char(0xC0 | (c >> 6)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(char(0xE0 | (c >> 12)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (c >> 18)));
      out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool MayBreakBefore(std::u32string_view text, std::size_t i) {
  if (i == 0 || i >= text.size()) return false;
  const char32_t before = text[i - 1], after = text[i];
  if (IsSpace(after)) return false;  // the break comes after the spaces
  // Tested before the space rule, so "a )" does not break before the bracket even though a space
  // precedes it.
  if (IsClosing(after) || IsOpening(before)) return false;
  if (IsSpace(before)) return true;
  return IsWide(before) || IsWide(after);
}

WrappedLines WrapLines(std::u32string_view text, float width,
                       const std::function<float(std::u32string_view)>& measure) {
  WrappedLines out;
  std::size_t start = 0;
  // Uses <= so that a text ending in a newline yields a last empty line, and an empty text yields
  // one empty line.
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string_view::npos) end = text.size();
    std::u32string_view paragraph = text.substr(start, end - start);
    // Each pass removes at least one character. With characters 1 wide and a width of 5, "aa bb
    // cc" gives "aa bb", then "cc".
    while (width > 0 && measure(paragraph) > width) {
      // The last opportunity that still fits; else the widest characters-only cut.
      std::size_t cut = 0;
      for (std::size_t i = 1; i < paragraph.size(); ++i) {
        if (!MayBreakBefore(paragraph, i)) continue;
        std::size_t trimmed = i;
        while (trimmed > 0 && IsSpace(paragraph[trimmed - 1])) --trimmed;
        // Spaces before the break are not measured, as they will be dropped. Stopping at the first
        // miss relies on longer prefixes not being narrower.
        if (measure(paragraph.substr(0, trimmed)) > width) break;
        cut = i;
      }
      if (cut == 0) {
        std::size_t fits = 1;
        while (fits + 1 < paragraph.size() && measure(paragraph.substr(0, fits + 1)) <= width) ++fits;
        // Reached when a single character is wider than the line: it is kept whole, and leaving
        // the loop here prevents an endless one.
        if (fits >= paragraph.size()) break;
        cut = fits;
        out.brokeWord = true;
      }
      std::size_t trimmed = cut;
      while (trimmed > 0 && IsSpace(paragraph[trimmed - 1])) --trimmed;
      out.lines.emplace_back(paragraph.substr(0, trimmed));
      // Continues from the cut and not from the trimmed end, so the spaces at the break do not
      // open the next line.
      paragraph = paragraph.substr(cut);
    }
    out.lines.emplace_back(paragraph);
    if (end == text.size()) break;
    start = end + 1;
  }
  return out;
}

}  // namespace platform
