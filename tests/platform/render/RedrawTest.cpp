// A window presents a frame only when its picture changed, and in the very
// frame of the change. Runs on the manual clock in an offscreen window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "platform/Engine.h"
#include "platform/files/ScratchFolder.h"
#include "platform/input/PointerHandlers.h"
#include "platform/render/TestPages.h"
#include "platform/render/WindowEngine.h"
#include "platform/routine/Wait.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// What SecondsToNextFrame returns when nothing is waiting to happen. Infinity compares equal to
// itself, so the tests can check for it exactly.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Turns its image red when clicked.
struct RedOnClick : Component, PointerClickHandler {
  bool IsRaycastTarget() const override { return true; }
  void OnPointerClick(PointerEventData&) override { node().Get<ui::Image>()->SetColor({1, 0, 0, 1}); }
};

class RedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = testpages::WindowEngine(folder, {128, 128});  // a 64x64 window
    // A skip in SetUp also keeps the test body from running, so no test meets the null `image` and
    // `text`.
    if (!engine->renderer()) GTEST_SKIP() << "no window";
    Node& root = engine->scene().root();
    Node* box = root.AddChild("Box");
    box->rect().SetSizeDelta({20, 20});
    image = &box->Add<ui::Image>();
    image->SetSprite(testpages::SpriteOf(page, {0, 0, 4, 4}));
    box->Add<RedOnClick>();
    Node* label = root.AddChild("Label");
    label->rect().SetSizeDelta({60, 20});
    label->rect().SetAnchoredPosition({0, 20});
    text = &label->Add<ui::Text>();
    text->SetText("a");
    Settle();
  }

  // Runs one frame; true when it presented.
  bool Frame() {
    // Exactly one more is asked for, so a frame that presented twice would also come back as
    // false.
    const std::uint64_t before = engine->presentedFrames();
    engine->RunFrame();
    return engine->presentedFrames() == before + 1;
  }
  // Runs frames until the screen is still.
  void Settle() {
    // A wait of 0 means a frame is due at once. Five frames are the limit, so a screen that never
    // comes to rest fails the check below and does not hang the test.
    for (int i = 0; i < 5 && engine->SecondsToNextFrame() == 0; ++i) Frame();
    ASSERT_EQ(engine->SecondsToNextFrame(), kNever);
  }
  void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
  }
  // Press and release are both queued before the next frame runs, so a single frame sees the whole
  // click. The same event is used for both, and SDL copies it when it is pushed.
  void Click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(engine->renderer()->window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = x, e.button.y = y;
    Push(e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    Push(e);
  }
  void WindowEvent(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(engine->renderer()->window());
    Push(e);
  }

  // The order of these members matters: `folder` is set from `scratch`, and the engine, declared
  // after the folder and the pages, is destroyed before them.
  ScratchFolder scratch;
  std::filesystem::path folder{scratch.path()};
  std::shared_ptr<TexturePage> page = testpages::Solid("page", 8, 8);
  std::shared_ptr<TexturePage> other = testpages::Solid("other", 8, 8, 0, 0, 255);
  std::unique_ptr<Engine> engine;
  ui::Image* image = nullptr;
  ui::Text* text = nullptr;
};

TEST_F(RedrawTest, AStillScreenPresentsNothing) {
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(Frame()) << "frame " << i;
  EXPECT_EQ(engine->SecondsToNextFrame(), kNever);
}

TEST_F(RedrawTest, EachChangePresentsInItsOwnFrameAndOnlyThen) {
  const Vec2 size = engine->scene().screenSize();
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases share one scene and build on each other. The tap and the new sprite need the image
  // to be active, so they come before the case that hides it.
  const Case cases[] = {
      {"a tap", [&] { Click(int(size.x / 2), int(size.y / 2)); }},
      {"a new text", [&] { text->SetText("b"); }},
      {"a new sprite", [&] { image->SetSprite(testpages::SpriteOf(other, {0, 0, 4, 4})); }},
      {"a hidden node", [&] { image->node().SetActive(false); }},
      {"an expose", [&] { WindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
      {"a resize", [&] { SDL_SetWindowSize(engine->renderer()->window(), 80, 64); }},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_TRUE(Frame()) << c.what << " shows in the next frame";
    EXPECT_FALSE(Frame()) << c.what << " is drawn once";
    EXPECT_EQ(engine->SecondsToNextFrame(), kNever) << c.what;
  }
  // A present after the tap only shows that something was drawn. The green channel falls to 0 only
  // if the click got to the handler.
  EXPECT_EQ(image->color().g, 0) << "the tap reached the image";
}

TEST_F(RedrawTest, ATweenPresentsEveryFrameItMovesAndNoneInItsDelay) {
  engine->tweens().ColorTo(*image, {0, 0, 0, 1}, 0.5f).SetDelay(0.25f);
  EXPECT_DOUBLE_EQ(engine->SecondsToNextFrame(), 0.25) << "nothing moves in the delay";
  EXPECT_FALSE(Frame());
  // The frame above moved the clock on by a sixtieth of a second, so about 0.233 of the delay is
  // left.
  EXPECT_NEAR(engine->SecondsToNextFrame(), 0.25 - 1.0 / 60, 1e-6);
  // The shade in the 256 steps a screen can show. A tween step too small to change it leaves the
  // picture as it was and must not present.
  auto shade = [this] { return std::lround(image->color().r * 255); };
  int frames = 0;
  // About 14 frames of delay and 30 of movement are expected. The limit of 120 ends the loop if
  // the tween never does.
  while (engine->SecondsToNextFrame() != kNever && frames < 120) {
    const long before = shade();
    const bool presented = Frame();
    EXPECT_EQ(presented, shade() != before) << "frame " << frames;
    ++frames;
  }
  EXPECT_EQ(shade(), 0);
  EXPECT_LT(frames, 120) << "the tween ended and the screen went still";
}

// The sprites are taken by value because the routine still uses them after its waits, when the
// caller's temporaries are gone. The order is b, a, b, so starting from a each step really changes
// the picture.
Routine Animate(ui::Image* image, Sprite a, Sprite b) {
  for (int i = 0; i < 3; ++i) {
    co_await Seconds(0.1);
    image->SetSprite(i % 2 ? a : b);
  }
}

TEST_F(RedrawTest, AnAnimationPresentsOnlyItsFrames) {
  engine->routines().Start(image->node(),
                           Animate(image, testpages::SpriteOf(page, {0, 0, 4, 4}), testpages::SpriteOf(other, {0, 0, 4, 4})));
  int presents = 0;
  for (int frame = 0; frame < 30; ++frame) {
    // Both the wait and the page name have to be read before the frame runs, as the frame changes
    // them.
    const double due = engine->SecondsToNextFrame();
    const std::string before = image->sprite().page->name();
    const bool presented = Frame();
    EXPECT_EQ(presented, image->sprite().page->name() != before) << "frame " << frame;
    if (presented) {
      ++presents;
      EXPECT_LE(due, 1.0 / 60 + 1e-6) << "the frame was due";
    }
  }
  // The changes fall about 0.1, 0.2 and 0.3 seconds in, well inside the 30 frames, which last half
  // a second.
  EXPECT_EQ(presents, 3);
  EXPECT_EQ(engine->SecondsToNextFrame(), kNever);
}

}  // namespace
