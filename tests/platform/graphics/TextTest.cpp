/*
 * Measures, wraps, aligns and renders texts with a real font, and also checks the opening of fonts
 * and the native size of images. The fixture opens the test font and hands it to a scene; tests
 * add texts there and either ask for their preferred size, which needs no drawing, or call Build()
 * and look at the quads in the draw list and at the page each text was rendered to. Sizes are
 * compared with tolerances, since glyph widths do not grow exactly in step with the font size.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/CountingBackend.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontCache.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/render/TestPages.h"

using namespace platform;

namespace {

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip or a failed assertion in SetUp keeps the test body from running, so the tests can use
    // the font without checking it.
    if (!std::filesystem::exists(testpages::FontPath())) GTEST_SKIP() << "no test font";
    fonts = FontCache::Open(testpages::FontPath());
    ASSERT_TRUE(fonts);
    scene.SetFonts(fonts.get());
  }
  ui::Text& AddText(Node& parent, std::string s, Vec2 size = {400, 100}) {
    Node* n = parent.AddChild("text");
    n->rect().SetSizeDelta(size);
    auto& text = n->Add<ui::Text>();
    text.SetText(std::move(s));
    return text;
  }
  void Build() {
    builder.Build(scene, backend, list);
    backend.Submit(list);
  }

  // Declared before the scene and so destroyed after it, because the scene is given only a raw
  // pointer to the fonts.
  std::unique_ptr<FontCache> fonts;
  Scene scene{{1080, 1920}};
  CountingBackend backend;
  DrawListBuilder builder;
  DrawList list;
};

TEST_F(TextTest, PreferredSizeFollowsTextAndFont) {
  auto& text = AddText(scene.root(), "Hello");
  text.SetWrap(false);
  float hello = text.preferredWidth();
  EXPECT_GT(hello, 40);
  text.SetText("Hello 你好");
  float mixed = text.preferredWidth();
  EXPECT_GT(mixed, hello + 40);  // the two Chinese glyphs have width
  text.SetFontSize(80);
  // Twice the width at size 80 holds because a new text starts at size 40.
  EXPECT_NEAR(text.preferredWidth(), mixed * 2, mixed * 0.1f);
  EXPECT_GT(text.preferredHeight(), 80);
  EXPECT_LT(text.preferredHeight(), 130);
}

TEST_F(TextTest, LatinAndChineseHaveTheirOwnGlyphs) {
  auto& text = AddText(scene.root(), "iiiii");
  text.SetWrap(false);
  float narrow = text.preferredWidth();
  text.SetText("WWWWW");
  EXPECT_LT(narrow, text.preferredWidth() * 0.6f);  // missing glyphs would all be one box wide
  text.SetText("你好");
  // A Chinese glyph is about as wide as the font size, so two of them at size 40 come to roughly
  // 80.
  EXPECT_NEAR(text.preferredWidth(), 2 * text.fontSize(), text.fontSize() * 0.2f);
}

TEST_F(TextTest, WrappingMakesItTaller) {
  auto& text = AddText(scene.root(), "one two three four five six seven eight", {200, 100});
  text.SetWrap(false);
  float line = text.preferredHeight();
  text.SetWrap(true);
  // The eight words need at least three lines in a box 200 wide, hence more than 2.5 times the
  // height of one.
  EXPECT_GT(text.preferredHeight(), line * 2.5f);
  EXPECT_GT(text.preferredWidth(), 200);  // the width it needs on one line
}

TEST_F(TextTest, PreferredSizeIsInCanvasUnits) {
  Node* canvas = scene.root().AddChild("Canvas");
  canvas->Add<ui::CanvasScaler>();
  auto& unscaled = AddText(*canvas, "Hello 你好");
  float atReference = unscaled.preferredWidth();
  scene.SetScreenSize({540, 960});
  canvas->Get<ui::CanvasScaler>()->Apply();
  // The canvas scale has gone from 1 to 0.5, yet layout must see the same width as before, or
  // boxes sized to their text would change with the screen.
  EXPECT_NEAR(unscaled.preferredWidth(), atReference, atReference * 0.08f);
}

TEST_F(TextTest, NoFontsMeasureNothingAndDrawNothing) {
  scene.SetFonts(nullptr);
  auto& text = AddText(scene.root(), "Hello");
  EXPECT_EQ(text.preferredWidth(), 0);
  EXPECT_EQ(text.preferredHeight(), 0);
  Build();
  EXPECT_TRUE(list.vertices.empty());
}

TEST_F(TextTest, RendersOnceUntilSomethingChanges) {
  auto& text = AddText(scene.root(), "Hello 你好");
  Build();
  auto first = text.rendered().page;
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->failed());
  Build();
  // The same page means the text was not rendered again, although the draw list was built anew.
  EXPECT_EQ(text.rendered().page, first);
  text.SetColor({1, 0, 0, 1});  // colour is a vertex tint, not a re-render
  Build();
  EXPECT_EQ(text.rendered().page, first);
  EXPECT_EQ(list.vertices[0].color.g, 0);
  text.SetText("Hello 你好!");
  Build();
  EXPECT_NE(text.rendered().page, first);
  auto second = text.rendered().page;
  text.node().rect().SetSizeDelta({300, 100});  // a new wrap width
  Build();
  EXPECT_NE(text.rendered().page, second);
}

TEST_F(TextTest, AlignsInsideItsRect) {
  struct Case {
    ui::Text::Align align;
    int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
  };
  using A = ui::Text::Align;
  const Case cases[] = {{A::UpperLeft, 0, 0}, {A::MiddleCenter, 1, 1}, {A::LowerRight, 2, 2}, {A::UpperRight, 2, 0}};
  for (const Case& c : cases) {
    Scene s({1080, 1920});
    s.SetFonts(fonts.get());
    auto& text = AddText(s.root(), "Hi", {400, 200});  // screen x 340..740, y 860..1060
    text.SetAlignment(c.align);
    builder.Build(s, backend, list);
    ASSERT_EQ(list.vertices.size(), 4u);
    // Draw list positions have y pointing down: vertex 0 is the quad's lower left corner and
    // vertex 2 its upper right, so the top is the smaller y.
    float w = list.vertices[2].position.x - list.vertices[0].position.x;
    float h = list.vertices[0].position.y - list.vertices[2].position.y;
    float left = list.vertices[0].position.x, top = list.vertices[2].position.y;
    // The free width is shared out by column. For a quad 60 wide, left is 340 in column 0, 340 +
    // 170 = 510 in column 1 and 340 + 340 = 680 in column 2, where its right edge meets the box at
    // 740.
    EXPECT_NEAR(left, 340 + (400 - w) * 0.5f * c.column, 1) << static_cast<int>(c.align);
    EXPECT_NEAR(top, 860 + (200 - h) * 0.5f * c.row, 1) << static_cast<int>(c.align);
    // On whole pixels, so the glyphs stay sharp.
    EXPECT_EQ(left, std::round(left));
    EXPECT_EQ(top, std::round(top));
  }
}

TEST_F(TextTest, FontPixelsFollowTheCanvasScale) {
  Node* canvas = scene.root().AddChild("Canvas");
  canvas->Add<ui::CanvasScaler>();
  scene.SetScreenSize({540, 960});
  canvas->Get<ui::CanvasScaler>()->Apply();
  auto& text = AddText(*canvas, "Hello", {400, 100});
  text.SetFontSize(40);
  Build();
  // At half scale, font size 40 becomes 20 pixels and the box's 400 units become a wrap width of
  // 200 pixels.
  EXPECT_EQ(text.rendered().pixelSize, 20);
  EXPECT_EQ(text.rendered().wrapWidth, 200);
  // The texture is in screen pixels, the quad covers its size on screen.
  float w = list.vertices[2].position.x - list.vertices[0].position.x;
  EXPECT_FLOAT_EQ(w, static_cast<float>(text.rendered().page->width()));
}

TEST_F(TextTest, OneFontMeasuresEachSizeAsOftenAsItIsAskedFor) {
  const std::string text = "Hello 你好";
  const Vec2 small = fonts->Measure(text, 16);
  const Vec2 big = fonts->Measure(text, 48);
  EXPECT_GT(big.x, small.x * 2.5f);
  // Going back to 16 after 48 must give exactly the first result, so measuring one size may not
  // disturb another.
  const Vec2 again = fonts->Measure(text, 16);
  EXPECT_EQ(again.x, small.x);
  EXPECT_EQ(again.y, small.y);
  EXPECT_EQ(fonts->Measure(text, 48).x, big.x);
}

TEST(FontCache, RefusesWhatIsNotAFont) {
  std::vector<std::string> errors;
  // The sink writes into a local vector, so the previous one has to be put back before the test
  // returns.
  auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  auto path = std::filesystem::temp_directory_path() / "render_not_a_font.ttf";
  {
    FILE* f = fopen(path.c_str(), "wb");
    fputs("not a font", f);
    fclose(f);
  }
  EXPECT_EQ(FontCache::Open(path.string()), nullptr);
  EXPECT_EQ(FontCache::Open("/nonexistent/font.ttf"), nullptr);
  Log::SetSink(previous);
  std::filesystem::remove(path);
  // One error for the file that is no font and one for the path that does not exist.
  EXPECT_EQ(errors.size(), 2u);
}

TEST(Image, SetNativeSizeUsesTheOriginalSize) {
  Scene scene;
  Node* n = scene.root().AddChild("n");
  n->rect().SetAnchors({0, 0}, {1, 1});  // stretched anchors keep working
  n->rect().SetSizeDelta({0, 0});
  auto& image = n->Add<ui::Image>();
  image.SetNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(n->rect().size(), (Vec2{1080, 1920}));
  // The sprite covers 30x20 pixels of its page but says it was 50x40 originally; the two differ so
  // that the test can tell which one is used.
  Sprite s = testpages::SpriteOf(testpages::Solid("p", 64, 64), {0, 0, 30, 20});
  s.originalSize = {50, 40};
  image.SetSprite(s);
  image.SetNativeSize();
  EXPECT_EQ(n->rect().size(), (Vec2{50, 40}));
}

// A text with a smallest size draws at the largest size that fits its box,
// never above its own size nor below the smallest; the rendered pixels follow.
TEST_F(TextTest, ATextWithASmallestSizeShrinksToFitItsBox) {
  auto& text = AddText(scene.root(), "Princess Snowflake", {200, 60});
  text.SetWrap(false);
  text.SetFontSize(40);
  EXPECT_EQ(text.shownFontSize(), 40) << "no smallest size: never shrinks";
  text.SetMinFontSize(10);
  const int shown = text.shownFontSize();
  EXPECT_LT(shown, 40);
  EXPECT_LE(text.preferredWidth(), 200.5f);
  // With the smallest size equal to the font size nothing can shrink, so the width is measured at
  // exactly one size above the shown one. That proves the shown size is the largest that fits, not
  // just one that does.
  text.SetFontSize(shown + 1);
  text.SetMinFontSize(shown + 1);
  EXPECT_GT(text.preferredWidth(), 200.5f) << "one size larger would not fit";
  text.SetFontSize(40);
  text.SetMinFontSize(10);
  Build();
  EXPECT_EQ(text.rendered().pixelSize, shown);

  text.SetText("Hi");
  EXPECT_EQ(text.shownFontSize(), 40) << "a short text keeps its size";
  text.SetText("Princess Snowflake and all her friends from far away");
  EXPECT_EQ(text.shownFontSize(), 10) << "too long at any size: the smallest";
  // Only the box changes here, not the text or its sizes, so a fitted size that is remembered must
  // also depend on the box.
  text.node().rect().SetSizeDelta({4000, 60});
  EXPECT_EQ(text.shownFontSize(), 40) << "a wider box is measured again";
}

}  // namespace
