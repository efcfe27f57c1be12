// The game font with Debian's fallbacks: what the first lacks the others draw.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/TestPages.h"
#include "platform/text/FontCache.h"

namespace platform {
namespace {

// Tried after the game font, in the order given to FontCache::Open; SetUp skips the tests where
// one of the fonts is not installed.
constexpr const char* kHebrewArabic = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// Columns of the picture holding any ink.
int InkedColumns(const Pixels& pixels) {
  // Ink is judged by alpha, the last of a pixel's four bytes: in a picture 100 wide, x 2 and y 1
  // give (100 + 2) * 4 + 3 = 411.
  int columns = 0;
  for (int x = 0; x < pixels.width; ++x)
    for (int y = 0; y < pixels.height; ++y)
      if (pixels.rgba[(std::size_t(y) * pixels.width + x) * 4 + 3] > 0) {
        // One inked pixel settles the column, so the break keeps it from being counted again.
        ++columns;
        break;
      }
  return columns;
}

class FontFallbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* path : {testpages::FontPath(), kHebrewArabic, kEmoji})
      if (!std::filesystem::exists(path)) GTEST_SKIP() << "no font " << path;
    alone = FontCache::Open(testpages::FontPath());
    chain = FontCache::Open(testpages::FontPath(), {kHebrewArabic, kEmoji});
    ASSERT_TRUE(alone && chain);
  }
  std::unique_ptr<FontCache> alone, chain;
};

TEST_F(FontFallbackTest, EmojiHebrewAndArabicAreDrawnByTheFallbacks) {
  for (const char* text : {"שלום", "مرحبا", "😀"}) {
    SCOPED_TRACE(text);
    Pixels pixels;
    ASSERT_TRUE(chain->Render(text, 40, 0, FontCache::HorizontalAlign::Left, pixels));
    EXPECT_GT(InkedColumns(pixels), 10);
    EXPECT_NEAR(pixels.height, chain->Measure("A", 40).y, 1) << "drawn at the line's height";
  }
}

TEST_F(FontFallbackTest, AStretchNoFontHasIsOnePlaceholder) {
  // U+E000 is a private use character with no standard glyph. Being wider than "ab" shows that
  // something is drawn for it, and four such characters in a row must measure the same as one.
  const float one = chain->Measure("a\uE000b", 40).x;
  EXPECT_GT(one, chain->Measure("ab", 40).x);
  EXPECT_FLOAT_EQ(chain->Measure("a\uE000\uE001\uE002\uE003b", 40).x, one);
}

TEST_F(FontFallbackTest, WrappingFollowsTheLanguageAndSaysWhenAWordWasCut) {
  // The cast drops the fraction and the 2 more than makes up for it, so one QUILLET fits but two
  // do not.
  const int width = int(chain->Measure("QUILLET", 40).x) + 2;
  FontCache::Lines lines = chain->Wrap("QUILLET QUILLET", 40, width);
  EXPECT_EQ(lines.lines, (std::vector<std::string>{"QUILLET", "QUILLET"}));
  EXPECT_FALSE(lines.brokeWord);
  EXPECT_TRUE(chain->Wrap("QUILLETQUILLET", 40, width).brokeWord);
}

}  // namespace
}  // namespace platform
