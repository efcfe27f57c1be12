#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>

#include "pipeline/FontCharacters.h"

namespace fs = std::filesystem;
using pipeline::FontCharacters;

namespace {

const fs::path kWebFont = fs::path(DOLLHOUSE_CONTENT_DIR).parent_path() / "web-content/fonts/game.ttf";
const fs::path kWholeFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

pipeline::ContentSources RealSources() {
  pipeline::Diagnostics out;
  return pipeline::ContentSources::Scan(fs::path(DOLLHOUSE_SOURCE_DIR) / "content", out);
}

TEST(FontCharacters, HoldTheTextsTypedNamesAndPunctuation) {
  const std::set<char32_t> characters = FontCharacters::Collect(RealSources());
  // 'A', a digit, the ideographic full stop, a common name character of each
  // set (王 in GB 2312, 維 in Big5), and a control that must stay out.
  for (char32_t c : {U'A', U'7', U'\u3002', U'\u738B', U'\u7DAD'}) EXPECT_TRUE(characters.count(c)) << int(c);
  EXPECT_FALSE(characters.count(U'\n'));
  // A rare hanzi of GB 2312's second level that no text uses stays out.
  EXPECT_FALSE(characters.count(U'\u4E8D'));
  EXPECT_EQ(FontCharacters::Utf8({U'a', U'\u00E9', U'\u738B', U'\U0001F600'}), "a\u00E9\u738B\U0001F600");
}

// The cut font draws every character the game's texts use, and every
// collected one the whole font has.
TEST(FontCharacters, TheWebFontDrawsWhatTheWholeFontDraws) {
  if (!fs::exists(kWebFont)) GTEST_SKIP() << "no web font built (fonttools missing)";
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* cut = TTF_OpenFont(kWebFont.c_str(), 24);
  TTF_Font* whole = TTF_OpenFont(kWholeFont.c_str(), 24);
  ASSERT_NE(cut, nullptr) << TTF_GetError();
  ASSERT_NE(whole, nullptr) << TTF_GetError();
  const pipeline::ContentSources sources = RealSources();
  std::string lost, notInTexts;
  for (char32_t c : FontCharacters::Collect(sources))
    if (c < 0x10000 && TTF_GlyphIsProvided(whole, Uint16(c)) && !TTF_GlyphIsProvided(cut, Uint16(c)))
      lost += FontCharacters::Utf8({c});
  for (char32_t c : FontCharacters::OfContent(sources))
    if (c > 0x20 && c < 0x10000 && !TTF_GlyphIsProvided(cut, Uint16(c))) notInTexts += FontCharacters::Utf8({c});
  TTF_CloseFont(cut);
  TTF_CloseFont(whole);
  TTF_Quit();
  EXPECT_EQ(lost, "");
  EXPECT_EQ(notInTexts, "");
  EXPECT_LT(fs::file_size(kWebFont), fs::file_size(kWholeFont) / 3);
}

}  // namespace
