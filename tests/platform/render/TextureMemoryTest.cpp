// The renderer keeps textures only for what is drawn, and uploads art at
// half resolution on a screen at most half the size the art is drawn for.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "platform/render/DrawList.h"
#include "platform/render/HalfSize.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlBackend.h"
#include "platform/render/TestPages.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// Rows follow each other without gaps, 4 bytes to a pixel. The pointer is into `p`, so it is good
// only while those pixels live.
const std::uint8_t* PixelAt(const Pixels& p, int x, int y) {
  return &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
}

// Gives 0 both for a page without a texture and for a failed query, so a missing upload cannot
// pass for one of the expected widths.
int TextureWidth(const TexturePage& page) {
  int w = 0, h = 0;
  if (!page.texture() || SDL_QueryTexture(page.texture(), nullptr, nullptr, &w, &h) != 0) return 0;
  return w;
}

class TextureMemoryTest : public ::testing::Test {
 protected:
  std::unique_ptr<Renderer> Make(Vec2 design) {
    return Renderer::Create({.headless = true, .title = "test", .windowSize = {64, 64}, .designSize = design});
  }
  ui::Image& AddImage(Scene& scene, Vec2 size, std::shared_ptr<TexturePage> page) {
    Node* n = scene.root().AddChild("img");
    n->rect().SetSizeDelta(size);
    auto& image = n->Add<ui::Image>();
    // The sprite takes in the whole page, whatever size the node is drawn at.
    image.SetSprite(testpages::SpriteOf(page, {0, 0, page->width(), page->height()}));
    return image;
  }
  void Frames(Renderer& renderer, Scene& scene, std::uint64_t count) {
    // Each capture draws the scene once, and this is how the tests let the renderer's count of
    // idle frames run on.
    for (std::uint64_t i = 0; i < count; ++i) renderer.Capture(scene);
  }
};

TEST_F(TextureMemoryTest, APageNotDrawnLatelyGivesItsTextureBackAndComesBackWhenDrawn) {
  auto renderer = Make({});
  ASSERT_TRUE(renderer);
  Scene scene{{64, 64}};
  int hiddenDecodes = 0;
  auto shown = testpages::Solid("shown", 8, 8, 0, 0, 255);
  auto hidden = testpages::Make("hidden", 8, 8, [](int, int, std::uint8_t* p) { p[0] = 255, p[3] = 255; }, &hiddenDecodes);
  AddImage(scene, {64, 64}, shown);
  ui::Image& red = AddImage(scene, {32, 32}, hidden);

  Frames(*renderer, scene, 2);
  ASSERT_TRUE(hidden->texture());
  SDL_Texture* shownTexture = shown->texture();
  red.node().SetActive(false);
  // Half the idle limit has to keep the texture, and the further two limits below are well past
  // the point where it has to go.
  Frames(*renderer, scene, SdlBackend::kIdleFrames / 2);
  EXPECT_TRUE(hidden->texture()) << "a short pause keeps the texture";
  Frames(*renderer, scene, SdlBackend::kIdleFrames * 2);
  EXPECT_EQ(hidden->texture(), nullptr);
  EXPECT_EQ(shown->texture(), shownTexture) << "what is drawn every frame stays";

  red.node().SetActive(true);
  Pixels back = renderer->Capture(scene);
  // One decode for the first upload and one for the second: giving the texture back means the
  // pixels have to be made again.
  EXPECT_EQ(hiddenDecodes, 2);
  EXPECT_EQ(PixelAt(back, 32, 32)[0], 255) << "drawn again from a new upload";
}

TEST_F(TextureMemoryTest, AScreenThatLeftGivesItsTexturesBackAtTheNextFrame) {
  auto renderer = Make({});
  ASSERT_TRUE(renderer);
  Scene scene{{64, 64}};
  auto stays = testpages::Solid("stays", 8, 8, 0, 0, 255);
  auto leaves = testpages::Solid("leaves", 8, 8, 255, 0, 0);
  AddImage(scene, {64, 64}, stays);
  ui::Image& screen = AddImage(scene, {32, 32}, leaves);
  Frames(*renderer, scene, 2);
  SDL_Texture* staying = stays->texture();
  ASSERT_TRUE(leaves->texture());
  screen.node().SetActive(false);
  // Without this call the texture would stay for the idle frames. With it, the very next frame
  // gives back what it does not draw.
  renderer->ScreenLeft();
  Frames(*renderer, scene, 1);
  EXPECT_EQ(leaves->texture(), nullptr);
  EXPECT_EQ(stays->texture(), staying) << "what the frame drew keeps its texture";
  screen.node().SetActive(true);
  // The node is active again before the screen leaves, so what counts is what the next frame
  // draws, not what was missing from the last one.
  renderer->ScreenLeft();
  Frames(*renderer, scene, 1);
  EXPECT_TRUE(leaves->texture()) << "drawn again, so uploaded again and kept";
}

TEST_F(TextureMemoryTest, TheTexturesHeldCountWhatIsUploadedNowInPixelsAndInWholeTiles) {
  auto renderer = Make({128, 128});  // art at half size
  ASSERT_TRUE(renderer);
  Scene scene{{64, 64}};
  AddImage(scene, {16, 16}, testpages::Solid("small", 16, 16));
  ui::Image& wide = AddImage(scene, {32, 8}, testpages::Solid("wide", 140, 20));
  Frames(*renderer, scene, 2);
  TexturesHeld held = renderer->texturesHeld();
  EXPECT_EQ(held.count, 2);
  // 16 by 16 becomes 8 by 8 and 140 by 20 becomes 70 by 10. That is 764 pixels of 4 bytes, 3056 in
  // all.
  EXPECT_EQ(held.bytes, std::size_t(8 * 8 + 70 * 10) * 4) << "the halved sizes";
  // Each side is rounded up to a multiple of 64, so 8 by 8 takes one tile and 70 by 10 takes two
  // side by side, 49152 bytes together.
  EXPECT_EQ(held.tiledBytes, std::size_t(64 * 64 + 128 * 64) * 4);

  wide.node().SetActive(false);
  renderer->ScreenLeft();
  Frames(*renderer, scene, 1);
  held = renderer->texturesHeld();
  EXPECT_EQ(held.count, 1);
  EXPECT_EQ(held.bytes, std::size_t(8 * 8) * 4);
}

TEST_F(TextureMemoryTest, WhatAnOpaqueCoverHidesKeepsItsTextureForWhenTheCoverGoes) {
  auto renderer = Make({});
  ASSERT_TRUE(renderer);
  Scene scene{{64, 64}};
  int decodes = 0;
  auto under = testpages::Make("under", 8, 8, [](int, int, std::uint8_t* p) { p[0] = 255, p[3] = 255; }, &decodes);
  auto cover = testpages::Solid("cover", 8, 8, 0, 0, 255);
  AddImage(scene, {32, 32}, under);
  ui::Image& window = AddImage(scene, {64, 64}, cover);
  // Three times the idle limit, so a page treated as not drawn would have lost its texture by now.
  // Unlike a node that is switched off, one that is merely covered still counts as in use.
  Frames(*renderer, scene, SdlBackend::kIdleFrames * 3);
  EXPECT_TRUE(under->texture());
  window.node().SetActive(false);
  Pixels uncovered = renderer->Capture(scene);
  // A single decode shows that the texture was kept all along, not given back and made again.
  EXPECT_EQ(decodes, 1);
  EXPECT_EQ(PixelAt(uncovered, 32, 32)[0], 255);
}

TEST_F(TextureMemoryTest, ArtIsUploadedAtHalfSizeOnlyOnAScreenAtMostHalfTheDesign) {
  struct Case {
    Vec2 design;
    int width;
  };
  // The window is 64 by 64. A design of 128 by 128 is exactly twice that, so the page of 8 is
  // halved to 4. At 127 the window is wider than half the design, and one such side is enough to
  // keep full size. An empty design also keeps it.
  const Case cases[] = {{{128, 128}, 4}, {{127, 128}, 8}, {{}, 8}};
  for (const Case& c : cases) {
    auto renderer = Make(c.design);
    ASSERT_TRUE(renderer);
    Scene scene{{64, 64}};
    // Left half red, right half blue: the halved texture keeps both sides.
    auto page = testpages::Make("halves", 8, 8, [](int x, int, std::uint8_t* p) {
      p[x < 4 ? 0 : 2] = 255;
      p[3] = 255;
    });
    AddImage(scene, {64, 64}, page);
    Pixels shot = renderer->Capture(scene);
    EXPECT_EQ(TextureWidth(*page), c.width) << c.design.x;
    // The page is stretched 8 times, so red meets blue at x 32. The points at 8 and 56 lie far
    // enough from there not to catch any blending.
    EXPECT_EQ(PixelAt(shot, 8, 32)[0], 255) << c.design.x;
    EXPECT_EQ(PixelAt(shot, 56, 32)[2], 255) << c.design.x;
  }
}

TEST_F(TextureMemoryTest, TextsKeepTheScreenResolutionTheyAreRenderedAt) {
  if (!std::filesystem::exists(testpages::FontPath())) GTEST_SKIP() << "no font";
  // The same design that halves art above, so the equal widths below show that a text's page is
  // left out of the halving.
  auto renderer = Make({128, 128});
  ASSERT_TRUE(renderer);
  Scene scene{{64, 64}};
  auto fonts = FontCache::Open(testpages::FontPath());
  scene.SetFonts(fonts.get());
  Node* t = scene.root().AddChild("text");
  t->rect().SetSizeDelta({64, 20});
  auto& text = t->Add<ui::Text>();
  text.SetText("WW");
  text.SetFontSize(16);
  renderer->Capture(scene);
  ASSERT_TRUE(text.rendered().page);
  EXPECT_EQ(TextureWidth(*text.rendered().page), text.rendered().page->width());
}

// The backend takes a plain function, which cannot carry state of its own, so the count is global
// and has to be reset before use.
int finishes = 0;
void CountFinish() { ++finishes; }

TEST(SdlBackendTest, WaitsForTheRasterizerAfterEverySoManyDraws) {
  auto renderer = Renderer::Create({.headless = true, .title = "test", .windowSize = {64, 64}});
  ASSERT_TRUE(renderer);
  SDL_Renderer* sdl = SDL_GetRenderer(renderer->window());
  ASSERT_TRUE(sdl);
  SdlBackend backend(sdl);
  DrawList list;
  list.screenWidth = list.screenHeight = 64;
  // Triangles 8 wide and 10 apart, each a batch of its own, at x 0..8, 10..18 and so on up to
  // 40..48.
  for (int i = 0; i < 5; ++i) {
    DrawBatch batch;
    batch.firstVertex = int(list.vertices.size());
    batch.firstIndex = int(list.indices.size());
    for (Vec2 corner : {Vec2{0, 0}, Vec2{8, 0}, Vec2{8, 8}})
      list.vertices.push_back({corner + Vec2{float(i * 10), 0}, {255, 255, 255, 255}, {0, 0}});
    for (int k : {0, 1, 2}) list.indices.push_back(k);
    batch.vertexCount = batch.indexCount = 3;
    list.batches.push_back(batch);
  }
  finishes = 0;
  backend.WaitForRasterizer(&CountFinish, 2);
  backend.Submit(list);
  EXPECT_EQ(finishes, 2) << "after the second and the fourth of five draws";
  // The area ends at x 15, so only the triangles at 0..8 and 10..18 reach it and there is one more
  // wait. Counting all five batches would have added at least two.
  backend.SubmitWithin(list, {0, 0, 15, 64});
  EXPECT_EQ(finishes, 3) << "only draws that were sent count: two batches reach the area";
  // A null function turns the waiting off, so the five draws below leave the count at 3.
  backend.WaitForRasterizer(nullptr, 2);
  backend.Submit(list);
  EXPECT_EQ(finishes, 3);
}

TEST(HalfSizeTest, AveragesBlocksByAlphaAndKeepsOddEdges) {
  Pixels in;
  in.width = 3;
  in.height = 1;
  // Opaque red beside a transparent black pixel, then a lone half-white.
  in.rgba = {255, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 128};
  Pixels out = HalfSize(in);
  // Three columns make one full pair and one left over, and the odd one gets a pixel of its own.
  ASSERT_EQ(out.width, 2);
  ASSERT_EQ(out.height, 1);
  const std::uint8_t* left = PixelAt(out, 0, 0);
  EXPECT_EQ(left[0], 255) << "the transparent pixel's black does not darken the red";
  // The alpha is the plain mean of 255 and 0, rounded up from 127.5. The colours are weighted by
  // alpha, so the red stays at 255 and does not fall to half.
  EXPECT_EQ(left[3], 128);
  const std::uint8_t* right = PixelAt(out, 1, 0);
  EXPECT_EQ(right[0], 255);
  // The last column has no neighbour and is averaged only over what exists. Counting the missing
  // pixel as transparent would have given 64.
  EXPECT_EQ(right[3], 128);
}

}  // namespace
