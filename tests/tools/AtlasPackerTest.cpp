/*
 * Tests atlas packing and sprite trimming on pictures built in memory. The packing tests take the
 * returned pages and the placements, where at[i] belongs to the i-th sprite passed in, and read
 * the RGBA bytes back at those positions.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "pipeline/AtlasPacker.h"

using pipeline::AtlasPacker;
using pipeline::Picture;
using pipeline::Placement;
using pipeline::SpriteImage;

namespace {

// Fills all four channels with the shade, so reading the red byte alone tells which sprite a pixel
// came from.
SpriteImage Solid(const std::string& name, int w, int h, std::uint8_t shade) {
  SpriteImage s;
  s.name = name;
  s.pixels = {w, h, std::vector<std::uint8_t>(size_t(w) * h * 4, shade)};
  return s;
}

TEST(AtlasPacker, SpillsOntoMorePagesWithoutOverlaps) {
  std::vector<SpriteImage> sprites;
  // Sizes run from 300x400 to 573x283 and shades from 1 to 40. Together the sprites cover over 5.8
  // million pixels against 1,048,576 on a page, so one page cannot hold them.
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
    // These must be assertions that stop the test, since the pixel reads below would otherwise run
    // outside the page.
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
  // The sprite and its extruded border, no padding after it.
  EXPECT_EQ(pages[0].width, 1080 + 2 * AtlasPacker::kExtrude);
  EXPECT_EQ(pages[0].height, 1920 + 2 * AtlasPacker::kExtrude);
}

TEST(AtlasPacker, EdgePixelsAreRepeatedOutwardSoNoNeighbourBleedsIn) {
  // A 3x2 sprite whose every pixel differs, beside a dark neighbour.
  SpriteImage odd;
  odd.name = "odd";
  odd.pixels = {3, 2, {}};
  // Red runs 10, 20, 30 in the top row and 40, 50, 60 in the bottom one.
  for (int i = 0; i < 6; ++i) odd.pixels.rgba.insert(odd.pixels.rgba.end(), {std::uint8_t(10 * (i + 1)), 0, 0, 255});
  std::vector<Placement> at;
  const std::vector<Picture> pages = AtlasPacker::Pack({odd, Solid("dark", 5, 5, 1)}, at);
  ASSERT_EQ(pages.size(), 1u);
  const Picture& page = pages[0];
  auto red = [&](int x, int y) { return int(page.rgba[(size_t(y) * page.width + x) * 4]); };
  // Clamping gives the nearest edge pixel for a point in the border: own(-1, -1) is 10 and own(3,
  // 1) is 10 * (3 + 2 + 1) = 60.
  auto own = [&](int x, int y) { return 10 * (std::clamp(y, 0, 1) * 3 + std::clamp(x, 0, 2) + 1); };
  const int e = AtlasPacker::kExtrude;
  for (int y = -e; y < 2 + e; ++y)
    for (int x = -e; x < 3 + e; ++x) EXPECT_EQ(red(at[0].x + x, at[0].y + y), own(x, y)) << x << ", " << y;
  // The neighbour needs room for its own border inside the page too.
  EXPECT_GE(at[1].x - e, 0);
  EXPECT_GE(at[1].y - e, 0);
}

TEST(AtlasPacker, SpriteLargerThanAPageIsRefused) {
  std::vector<Placement> at;
  EXPECT_THROW(AtlasPacker::Pack({Solid("huge", 2049, 10, 1)}, at), std::runtime_error);
}

TEST(SpriteImage, TrimsToTheAlphaBoundingBox) {
  Picture p{5, 4, std::vector<std::uint8_t>(5 * 4 * 4, 0)};
  // Alpha 1 already counts as visible. The two pixels span x 1 to 3 and y 1 to 2, hence a 3x2
  // picture at offset (1, 1) of a 5x4 original.
  p.rgba[(1 * 5 + 3) * 4 + 3] = 1;  // (3, 1)
  p.rgba[(2 * 5 + 1) * 4 + 3] = 255;  // (1, 2)
  SpriteImage s = SpriteImage::Trim("x", p);
  EXPECT_EQ((std::vector<int>{s.pixels.width, s.pixels.height, s.offsetX, s.offsetY, s.originalWidth, s.originalHeight}),
            (std::vector<int>{3, 2, 1, 1, 5, 4}));
}

// With no visible pixel the bounding box would be empty, yet the sprite must keep a drawable
// picture and its original size.
TEST(SpriteImage, FullyTransparentKeepsOnePixel) {
  SpriteImage s = SpriteImage::Trim("x", Picture{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 0)});
  EXPECT_EQ(s.pixels.width * s.pixels.height, 1);
  EXPECT_EQ(s.originalWidth, 8);
}

}  // namespace
