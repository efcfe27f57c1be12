/*
 * Builds one phone screen that mixes text, tinted, rotated, sliced, partly filled and masked
 * images, renders it headless and samples chosen pixels. The art comes from a single atlas painted
 * in code, and small helpers place nodes and give them an image or a text. The captured picture is
 * written to the test temp folder and its path printed, so a person can look at it. The expected
 * colours follow from the layout numbers, not from a stored picture, so moving a node means
 * working out its sample points again. The test is skipped when the font is not installed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/render/TestPages.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontCache.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// The fixture atlas: a disc, a framed panel, a checker, a white square and
// a large disc, with transparent gutters so filtering does not bleed.
std::shared_ptr<TexturePage> FixtureAtlas() {
  // Four 64 pixel cells with 4 pixel gutters make columns of 68 and a width of 272. Pixels the
  // painter leaves alone stay transparent, because Make clears the buffer first.
  return testpages::Make("fixture", 272, 200, [](int x, int y, std::uint8_t* p) {
    auto put = [p](int r, int g, int b, int a) { p[0] = r, p[1] = g, p[2] = b, p[3] = a; };
    auto disc = [&](int cx, int cy, float radius) {
      // Distance is measured from the pixel's centre, and alpha falls from full to none over one
      // pixel at the rim: exactly on the radius it is 0.5, or 128. The colour stays white even at
      // alpha 0, so filtering does not darken the rim.
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      int a = static_cast<int>(std::lround(Clamp01(radius - d + 0.5f) * 255));
      put(255, 255, 255, a);
    };
    int column = x / 68, lx = x % 68, ly = y;
    if (y < 64 && lx < 64) {
      if (column == 0) {
        disc(32, 32, 30);
      } else if (column == 1) {
        // A 4 pixel white edge lies inside a 16 pixel frame. The frame's width must match the
        // border of 16 given to the sliced panel, or its corners would stretch.
        bool edge = lx < 4 || ly < 4 || lx >= 60 || ly >= 60;
        bool frame = lx < 16 || ly < 16 || lx >= 48 || ly >= 48;
        if (edge) put(255, 255, 255, 255);
        else if (frame) put(40, 60, 140, 255);
        else put(225, 232, 255, 255);
      } else if (column == 2) {
        bool dark = ((lx / 8) + (ly / 8)) % 2 != 0;
        put(dark ? 240 : 255, dark ? 120 : 255, dark ? 20 : 255, 255);
      } else {
        put(255, 255, 255, 255);
      }
    } else if (y >= 68 && x < 128) {
      disc(64, 132, 62);
    }
  });
}

// The position is an offset from the middle of the parent, in canvas units. The node belongs to
// the parent.
Node* Place(Node& parent, const char* name, Vec2 position, Vec2 size) {
  Node* n = parent.AddChild(name);
  n->rect().SetAnchoredPosition(position);
  n->rect().SetSizeDelta(size);
  return n;
}

ui::Image& AddImage(Node& node, const std::shared_ptr<TexturePage>& page, RectI rect, Color color, Vec4 border = {}) {
  auto& image = node.Add<ui::Image>();
  image.SetSprite(testpages::SpriteOf(page, rect, border));
  image.SetColor(color);
  return image;
}

ui::Text& AddText(Node& node, const char* s, int size, Color color) {
  auto& text = node.Add<ui::Text>();
  text.SetText(s);
  text.SetFontSize(size);
  text.SetColor(color);
  return text;
}

struct Rgb {
  int r, g, b;
};

Rgb RgbAt(const Pixels& p, int x, int y) {
  const std::uint8_t* q = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  return {q[0], q[1], q[2]};
}

void ExpectColour(const Pixels& p, int x, int y, Rgb want, const char* what) {
  Rgb got = RgbAt(p, x, y);
  EXPECT_NEAR(got.r, want.r, 3) << what << " at " << x << "," << y;
  EXPECT_NEAR(got.g, want.g, 3) << what << " at " << x << "," << y;
  EXPECT_NEAR(got.b, want.b, 3) << what << " at " << x << "," << y;
}

// The far edges are not included. Requiring all three channels above 200 counts the white glyphs
// and leaves out the dark background and the faint glyph rims.
int BrightPixels(const Pixels& p, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Rgb c = RgbAt(p, x, y);
      n += c.r > 200 && c.g > 200 && c.b > 200;
    }
  return n;
}

TEST(Screenshot, FixtureScreen) {
  if (!std::filesystem::exists(testpages::FontPath())) GTEST_SKIP() << "no test font";
  auto fonts = FontCache::Open(testpages::FontPath());
  ASSERT_TRUE(fonts);
  auto renderer = Renderer::Create({.headless = true, .title = "screenshot", .windowSize = {540, 960}});
  ASSERT_TRUE(renderer);

  // A phone screen at half the reference size: one canvas unit is half a pixel.
  Scene scene({540, 960});
  scene.SetFonts(fonts.get());
  auto atlas = FixtureAtlas();
  // These must match the cells FixtureAtlas paints: the steps are 68 but the widths 64, which
  // leaves the gutters out.
  const RectI disc{0, 0, 64, 64}, panel{68, 0, 64, 64}, checker{136, 0, 64, 64}, square{204, 0, 64, 64},
      bigDisc{0, 68, 128, 128};
  const Color bg{0.15f, 0.15f, 0.18f, 1};

  Node* canvas = scene.root().AddChild("Canvas");
  canvas->Add<ui::CanvasScaler>();
  Node* back = canvas->AddChild("BG");
  // Anchors at opposite corners with a zero size delta make the background as large as the canvas.
  back->rect().SetAnchors({0, 0}, {1, 1});
  back->rect().SetSizeDelta({0, 0});
  back->Add<ui::Image>().SetColor(bg);

  AddText(*Place(*canvas, "Title", {0, 800}, {900, 160}), "Hello 你好", 96, Color::White());
  AddImage(*Place(*canvas, "Red", {-350, 550}, {200, 200}), atlas, square, {1, 0, 0, 1});
  Node* spun = Place(*canvas, "Spun", {0, 550}, {160, 160});
  spun->rect().SetRotation(30);
  spun->rect().SetLocalScale(Vec2{1.5f, 1.5f});
  AddImage(*spun, atlas, checker, Color::White());
  AddImage(*Place(*canvas, "Disc", {350, 550}, {200, 200}), atlas, disc, {0.2f, 0.6f, 1, 0.8f});

  Node* framed = Place(*canvas, "Panel", {0, 200}, {900, 300});
  AddImage(*framed, atlas, panel, Color::White(), {16, 16, 16, 16}).SetType(ui::Image::Type::Sliced);
  AddText(*Place(*framed, "Label", {0, 0}, {820, 240}), "Sliced panel 九宫格面板", 64, {0.1f, 0.1f, 0.3f, 1});

  auto& radial = AddImage(*Place(*canvas, "Radial", {-300, -200}, {300, 300}), atlas, bigDisc, {0.2f, 0.8f, 0.3f, 1});
  radial.SetType(ui::Image::Type::Filled);
  radial.SetFillMethod(ui::Image::FillMethod::Radial360);
  radial.fillOrigin = 2;  // from the top, clockwise
  // 0.65 of a turn is 234 degrees clockwise from the top. The sample right of the centre is at 90
  // degrees and filled; the one up and to the left is at 315 and empty.
  radial.SetFillAmount(0.65f);
  auto& bar = AddImage(*Place(*canvas, "Bar", {200, -200}, {400, 60}), atlas, square, {1, 0.8f, 0.1f, 1});
  bar.SetType(ui::Image::Type::Filled);
  // The bar spans screen x 270 to 470, so 0.4 fills 80 pixels, up to 350. The samples at 300 and
  // 400 lie on either side of that end.
  bar.SetFillAmount(0.4f);

  // A list scrolled up by 70 units, so its first item is cut by the mask's top.
  Node* list = Place(*canvas, "List", {0, -600}, {800, 500});
  list->Add<RectMask>();
  list->Add<ui::Image>().SetColor({0.3f, 0.3f, 0.35f, 1});
  Node* content = list->AddChild("Content");
  // With anchor and pivot at the top centre, a positive y scrolls the content up and the items go
  // down with negative y.
  content->rect().SetAnchors({0.5f, 1}, {0.5f, 1});
  content->rect().SetPivot({0.5f, 1});
  content->rect().SetSizeDelta({760, 1200});
  content->rect().SetAnchoredPosition({0, 70});
  const Color itemColours[2] = {{0.9f, 0.6f, 0.2f, 1}, {0.4f, 0.7f, 0.9f, 1}};
  for (int i = 0; i < 8; ++i) {
    Node* item = content->AddChild("Item");
    item->rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    item->rect().SetPivot({0.5f, 1});
    item->rect().SetSizeDelta({760, 100});
    item->rect().SetAnchoredPosition({0, -i * 120.f});
    AddImage(*item, atlas, square, itemColours[i % 2]);
    std::string label = "Item " + std::to_string(i) + " 项目";
    AddText(*Place(*item, "Label", {0, 0}, {700, 100}), label.c_str(), 48, Color::White())
        .SetAlignment(ui::Text::Align::MiddleLeft);
  }

  Pixels shot = renderer->Capture(scene);
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);
  auto path = std::filesystem::path(::testing::TempDir()) / "fixture_screen.png";
  // Written before the colour checks, so the picture is there to look at when one of them fails.
  ASSERT_TRUE(WritePng(path.string(), shot));
  std::printf("screenshot: %s (%s)\n", path.c_str(), renderer->driver().c_str());

  // Canvas (x, y) lands on screen pixel (270 + x / 2, 480 - y / 2).
  ExpectColour(shot, 95, 205, {255, 0, 0}, "tinted sprite");
  ExpectColour(shot, 10, 950, {38, 38, 46}, "background");
  // The mask starts at screen y 655. Item 0 would span 620 to 670 after the scroll, so 630 is cut
  // away and 663 still shows.
  ExpectColour(shot, 270, 630, {38, 38, 46}, "above the mask, where the first item would be");
  ExpectColour(shot, 270, 663, {230, 153, 51}, "the first item's visible part");
  // This is y 737, in the gap between item 1, which ends at 730, and item 2, which starts at 740,
  // so the list's own background shows.
  ExpectColour(shot, 270, 610 + 250 / 2 + 2, {77, 77, 89}, "below the last visible item");
  ExpectColour(shot, 160, 580, {51, 204, 77}, "radial fill, right of centre");
  ExpectColour(shot, 95, 555, {38, 38, 46}, "radial fill, upper left left empty");
  ExpectColour(shot, 300, 580, {255, 204, 26}, "bar, filled part");
  ExpectColour(shot, 400, 580, {38, 38, 46}, "bar, empty part");
  ExpectColour(shot, 270, 330, {225, 232, 255}, "panel centre, above its label");
  // The panel starts at screen x 45, so x 50 is 10 canvas units in: past the 4 unit white edge and
  // inside the 16 unit frame.
  ExpectColour(shot, 50, 330, {40, 60, 140}, "panel border");
  // Both the Latin and the Chinese half of the title have glyphs.
  EXPECT_GT(BrightPixels(shot, 45, 40, 270, 120), 200);
  // The title box spans x 45 to 495 and is split at its middle, 270, so glyphs missing from one
  // script cannot be made up for by the other.
  EXPECT_GT(BrightPixels(shot, 270, 40, 495, 120), 200);
}

}  // namespace
