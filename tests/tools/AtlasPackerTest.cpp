#include <gtest/gtest.h>

#include "pipeline/AtlasPacker.h"

using pipeline::AtlasPacker;
using pipeline::Picture;
using pipeline::Placement;
using pipeline::SpriteImage;

namespace {

SpriteImage Solid(const std::string& name, int w, int h, std::uint8_t shade) {
  SpriteImage s;
  s.name = name;
  s.pixels = {w, h, std::vector<std::uint8_t>(size_t(w) * h * 4, shade)};
  return s;
}

TEST(AtlasPacker, SpillsOntoMorePagesWithoutOverlaps) {
  std::vector<SpriteImage> sprites;
  for (int i = 0; i < 40; ++i) sprites.push_back(Solid(std::to_string(i), 300 + i * 7, 400 - i * 3, std::uint8_t(i + 1)));
  std::vector<Placement> at;
  const std::vector<Picture> pages = AtlasPacker::Pack(sprites, at, 1024);
  ASSERT_GT(pages.size(), 1u);
  for (const Picture& page : pages) {
    EXPECT_LE(page.width, 1024);
    EXPECT_LE(page.height, 1024);
  }
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Picture& page = pages[size_t(at[i].page)];
    const Picture& p = sprites[i].pixels;
    ASSERT_LE(at[i].x + p.width, page.width);
    ASSERT_LE(at[i].y + p.height, page.height);
    // Every pixel of the sprite's rectangle still holds its own shade, so
    // nothing was drawn over it.
    for (int y = 0; y < p.height; y += 13)
      for (int x = 0; x < p.width; x += 13)
        ASSERT_EQ(page.rgba[(size_t(at[i].y + y) * page.width + at[i].x + x) * 4], i + 1) << sprites[i].name;
  }
}

TEST(AtlasPacker, PageIsCutToWhatItHolds) {
  std::vector<Placement> at;
  const std::vector<Picture> pages = AtlasPacker::Pack({Solid("a", 1080, 1920, 9)}, at);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].width, 1080);
  EXPECT_EQ(pages[0].height, 1920);
}

TEST(AtlasPacker, SpriteLargerThanAPageIsRefused) {
  std::vector<Placement> at;
  EXPECT_THROW(AtlasPacker::Pack({Solid("huge", 2049, 10, 1)}, at), std::runtime_error);
}

TEST(SpriteImage, TrimsToTheAlphaBoundingBox) {
  Picture p{5, 4, std::vector<std::uint8_t>(5 * 4 * 4, 0)};
  p.rgba[(1 * 5 + 3) * 4 + 3] = 1;  // (3, 1)
  p.rgba[(2 * 5 + 1) * 4 + 3] = 255;  // (1, 2)
  SpriteImage s = SpriteImage::Trim("x", p);
  EXPECT_EQ((std::vector<int>{s.pixels.width, s.pixels.height, s.offsetX, s.offsetY, s.originalWidth, s.originalHeight}),
            (std::vector<int>{3, 2, 1, 1, 5, 4}));
}

TEST(SpriteImage, FullyTransparentKeepsOnePixel) {
  SpriteImage s = SpriteImage::Trim("x", Picture{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 0)});
  EXPECT_EQ(s.pixels.width * s.pixels.height, 1);
  EXPECT_EQ(s.originalWidth, 8);
}

}  // namespace
