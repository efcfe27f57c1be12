/*
 * Checks where WrapLines breaks a text and how UTF-8 is decoded and encoded. Wrap decodes a
 * string, wraps it with Count as the measure and encodes the lines again, so the cases can give
 * widths in characters and expect plain strings.
 */
#include "platform/text/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Every character one unit wide, so widths are character counts.
float Count(std::u32string_view line) { return float(line.size()); }

std::vector<std::string> Wrap(const std::string& text, float width, bool* broke = nullptr) {
  WrappedLines wrapped = WrapLines(DecodeUtf8(text), width, Count);
  // Written only when asked for; callers that care about the lines alone pass nothing.
  if (broke) *broke = wrapped.brokeWord;
  std::vector<std::string> lines;
  for (const auto& line : wrapped.lines) lines.push_back(EncodeUtf8(line));
  return lines;
}

TEST(LineBreaksTest, LinesBreakWhereTheLanguageAllows) {
  struct Case {
    const char* what;
    std::string text;
    float width;
    std::vector<std::string> lines;
    bool brokeWord = false;
  };
  // In the punctuation case "你好" would fill the width of 2, but "！" may not start a line, so "好"
  // moves down with it. The last case has width 0, which sets no limit: only the newline breaks.
  const Case cases[] = {
      {"fits", "Watch to Unlock", 20, {"Watch to Unlock"}},
      {"at spaces, dropping them", "Watch to Unlock", 9, {"Watch to", "Unlock"}},
      {"never inside a Latin word", "QUILLET is a word", 8, {"QUILLET", "is a", "word"}},
      {"a word longer than the line is cut, and said so", "Princess", 5, {"Princ", "ess"}, true},
      {"between ideographs", "收集字母拼出单词", 3, {"收集字", "母拼出", "单词"}},
      {"no closing punctuation at a line start", "你好！再见", 2, {"你", "好！", "再见"}},
      {"no break after opening punctuation", "好（吗）", 3, {"好", "（吗）"}},
      {"Latin inside Chinese stays whole", "去拼QUILLET吧", 8, {"去拼", "QUILLET吧"}},
      {"newlines are kept", "one\ntwo", 0, {"one", "two"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool broke = false;
    EXPECT_EQ(Wrap(c.text, c.width, &broke), c.lines);
    EXPECT_EQ(broke, c.brokeWord);
  }
}

TEST(LineBreaksTest, Utf8RoundTripsAndBadBytesReadAsOneReplacementEach) {
  const std::string text = "Doll ✨ שלום 😀";
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  // 0xFF never occurs in UTF-8, and 0xE4 opens a three-byte character that the end cuts off. The
  // literal is split because "\xFFb" would be read as one longer escape.
  EXPECT_EQ(DecodeUtf8("a\xFF" "b\xE4"), (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD}));
}

}  // namespace
}  // namespace platform
