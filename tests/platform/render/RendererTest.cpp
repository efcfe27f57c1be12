/*
 * Draws small scenes in a headless 64x64 window and checks the pixels that Capture returns. The
 * fixture makes a new renderer and scene for each test; a test then adds images whose pages are
 * painted in code, captures, and samples single pixels. Canvas positions are offsets from the
 * centre with y up, while pixel coordinates start at the top left with y down. Other tests follow
 * a page through a failed decode, the loss of its renderer and a second upload, or write the
 * captured pixels to a PNG and read them back.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/render/TestPages.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba At(const Pixels& p, int x, int y) {
  // Rows are packed without padding, four bytes to a pixel: (48, 48) in a 64 wide shot starts at
  // byte (48 * 64 + 48) * 4 = 12480. Nothing checks the range, so x and y must lie inside the
  // picture.
  const std::uint8_t* q = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  return {q[0], q[1], q[2], q[3]};
}

// Alpha is not compared, although want carries one. A test that cares about it checks it
// separately.
void ExpectNear(Rgba got, Rgba want, int tolerance, const char* where) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where;
  EXPECT_NEAR(got.g, want.g, tolerance) << where;
  EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::Create({.headless = true, .title = "test", .windowSize = {64, 64}});
    ASSERT_TRUE(renderer);
  }
  // Images added later draw over earlier ones. An empty sprite gives a plain rectangle in the
  // given colour, which the mask test relies on.
  ui::Image& AddImage(Node& parent, Vec2 size, Vec2 position, Sprite sprite, Color color = Color::White()) {
    Node* n = parent.AddChild("img");
    n->rect().SetSizeDelta(size);
    n->rect().SetAnchoredPosition(position);
    auto& image = n->Add<ui::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    return image;
  }

  // The scene is as large as the window, so one canvas unit is one pixel and a position of zero is
  // pixel (32, 32).
  Scene scene{{64, 64}};
  std::unique_ptr<Renderer> renderer;
};

TEST_F(RendererTest, CapturesBlendedTintedSprites) {
  auto page = testpages::Solid("white", 8, 8);
  AddImage(scene.root(), {64, 64}, {}, testpages::SpriteOf(page, {0, 0, 8, 8}), {0, 0, 1, 1});
  // Centred 16 left of and 16 above the middle, this covers pixels 0 to 31 both ways.
  // Half-transparent red over blue gives 0.5 * 255, about 128, in both channels.
  AddImage(scene.root(), {32, 32}, {-16, 16}, testpages::SpriteOf(page, {0, 0, 8, 8}), {1, 0, 0, 0.5f});
  Pixels shot = renderer->Capture(scene);
  ASSERT_EQ(shot.width, 64);
  ASSERT_EQ(shot.height, 64);
  ExpectNear(At(shot, 8, 8), {128, 0, 128, 255}, 2, "red over blue, top-left (y up means top)");
  ExpectNear(At(shot, 48, 48), {0, 0, 255, 255}, 1, "blue only");
  EXPECT_EQ(At(shot, 48, 48).a, 255);
}

TEST_F(RendererTest, AStretchedSpriteKeepsItsEdgesFromItsNeighboursInThePage) {
  // A 4x4 white sprite in the middle of a black page, drawn 16 times its
  // size: linear filtering must not pull the black in at its edges.
  auto page = testpages::Make("ringed", 8, 8, [](int x, int y, std::uint8_t* p) {
    bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
    p[0] = p[1] = p[2] = inside ? 255 : 0;
    p[3] = 255;
  });
  for (auto type : {ui::Image::Type::Simple, ui::Image::Type::Sliced}) {
    // A new scene for each type keeps the first image from showing under the second.
    Scene stretched{{64, 64}};
    AddImage(stretched.root(), {64, 64}, {}, testpages::SpriteOf(page, {2, 2, 4, 4}, {1, 1, 1, 1})).SetType(type);
    Pixels shot = renderer->Capture(stretched);
    const char* what = type == ui::Image::Type::Simple ? "simple" : "sliced";
    // The middle of each side and one corner are the outermost pixels, where a filter reaching
    // past the sprite would mix in black.
    for (auto [x, y] : {std::pair{0, 32}, std::pair{63, 32}, std::pair{32, 0}, std::pair{32, 63}, std::pair{0, 0}}) {
      SCOPED_TRACE(testing::Message() << what << " at " << x << ", " << y);
      ExpectNear(At(shot, x, y), {255, 255, 255, 255}, 2, "edge");
    }
  }
}

// The 32x32 mask in the middle shows pixels 16 to 47. The image would fill the whole window, so
// black at 14 and 50 can only come from the clipping.
TEST_F(RendererTest, MasksClipOnScreen) {
  Node* mask = scene.root().AddChild("mask");
  mask->rect().SetSizeDelta({32, 32});
  mask->Add<RectMask>();
  AddImage(*mask, {64, 64}, {}, {}, {0, 1, 0, 1});
  Pixels shot = renderer->Capture(scene);
  ExpectNear(At(shot, 32, 32), {0, 255, 0, 255}, 0, "inside");
  ExpectNear(At(shot, 17, 17), {0, 255, 0, 255}, 0, "inside corner");
  ExpectNear(At(shot, 14, 32), {0, 0, 0, 255}, 0, "left of the mask");
  ExpectNear(At(shot, 32, 50), {0, 0, 0, 255}, 0, "below the mask");
}

TEST_F(RendererTest, ABadPageIsLoggedOnceAndTheRestStillDraws) {
  std::vector<std::string> errors;
  auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  auto broken = testpages::Broken("broken", 8, 8);
  AddImage(scene.root(), {64, 64}, {}, testpages::SpriteOf(broken, {0, 0, 8, 8}));
  AddImage(scene.root(), {16, 16}, {}, testpages::SpriteOf(testpages::Solid("ok", 8, 8), {0, 0, 8, 8}));
  Pixels first = renderer->Capture(scene);
  // The second capture shows that a failed page is not reported again.
  Pixels second = renderer->Capture(scene);
  // The sink refers to the local errors vector, so it is removed before the assertions, which may
  // leave the test early.
  Log::SetSink(previous);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken"), std::string::npos);
  EXPECT_TRUE(broken->failed());
  ExpectNear(At(second, 32, 32), {255, 255, 255, 255}, 0, "good sprite");
  // The good 16x16 image covers pixels 24 to 39, so (4, 4) lies where only the broken page would
  // have drawn.
  ExpectNear(At(second, 4, 4), {0, 0, 0, 255}, 0, "bad sprite left out");
}

TEST_F(RendererTest, PagesOutliveTheirRenderer) {
  int decodes = 0;
  auto page = testpages::Make("counted", 8, 8, [](int, int, std::uint8_t* p) { p[0] = 255, p[3] = 255; }, &decodes);
  AddImage(scene.root(), {16, 16}, {}, testpages::SpriteOf(page, {0, 0, 8, 8}));
  std::unique_ptr<FontCache> fonts;
  if (std::filesystem::exists(testpages::FontPath())) {
    fonts = FontCache::Open(testpages::FontPath());
    scene.SetFonts(fonts.get());
    Node* t = scene.root().AddChild("text");
    t->rect().SetSizeDelta({64, 20});
    t->rect().SetAnchoredPosition({0, 20});
    t->Add<ui::Text>().SetText("WW");
    t->Get<ui::Text>()->SetFontSize(16);
  }
  // Counts pixels in the top 22 rows with green above 128. The text box covers rows 2 to 21. The
  // red image starts at row 24 and has no green, so it cannot add to the count.
  auto textPixels = [](const Pixels& p) {
    int n = 0;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 64; ++x) n += At(p, x, y).g > 128;
    return n;
  };
  Pixels before = renderer->Capture(scene);
  renderer->Capture(scene);
  // Two captures need one decode, since the second reuses the texture. The new renderer below has
  // to decode again, which makes two.
  EXPECT_EQ(decodes, 1);
  EXPECT_TRUE(page->texture());
  renderer.reset();
  EXPECT_EQ(page->texture(), nullptr);  // given back before its renderer went

  renderer = Renderer::Create({.headless = true, .title = "test", .windowSize = {64, 64}});
  ASSERT_TRUE(renderer);
  Pixels after = renderer->Capture(scene);
  EXPECT_EQ(decodes, 2);
  ExpectNear(At(after, 32, 32), {255, 0, 0, 255}, 0, "uploaded again");
  if (fonts) {
    // Without this lower bound, two captures with no text at all would pass as equal.
    EXPECT_GT(textPixels(before), 20);
    EXPECT_EQ(textPixels(after), textPixels(before));  // the text was rendered again, not lost
  }
}

TEST_F(RendererTest, WritesAPngThatReadsBack) {
  // Drawn one to one, every pixel has its own red and green pair, so swapped rows, columns or
  // channels would show. The largest value is 63 * 4 = 252, which fits a byte.
  auto page = testpages::Make("gradient", 64, 64, [](int x, int y, std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(x * 4), p[1] = static_cast<std::uint8_t>(y * 4), p[2] = 100, p[3] = 255;
  });
  AddImage(scene.root(), {64, 64}, {}, testpages::SpriteOf(page, {0, 0, 64, 64}));
  Pixels shot = renderer->Capture(scene);
  auto path = std::filesystem::path(::testing::TempDir()) / "render_roundtrip.png";
  ASSERT_TRUE(WritePng(path.string(), shot));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_TRUE(loaded);
  // IMG_Load may choose another pixel format. RGBA32 gives the byte order of Pixels on any
  // machine.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_TRUE(rgba);
  ASSERT_EQ(rgba->w, 64);
  ASSERT_EQ(rgba->h, 64);
  bool same = true;
  // Compared row by row because SDL may pad its rows to a longer pitch, while the rows of the shot
  // are packed.
  for (int y = 0; y < 64; ++y)
    same = same && std::memcmp(static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, &shot.rgba[y * 64 * 4], 64 * 4) == 0;
  SDL_FreeSurface(rgba);
  EXPECT_TRUE(same);
  std::filesystem::remove(path);

  // An empty picture and a path in a folder that does not exist must both return false.
  EXPECT_FALSE(WritePng(path.string(), Pixels{}));
  EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", shot));
}

}  // namespace
