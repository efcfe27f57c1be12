/*
 * Feeds hand-built SDL events to Input without a window and checks what comes out as pointer, back
 * and text events. Boxes in a small scene carry Recorder components that append "name:event"
 * strings to a shared log, so a test can compare the exact order of delivery. An event goes
 * through Input::HandleEvent to the EventSystem, to the back listeners or to the target that
 * TextFocus holds. A box has to be in the scene before the press that should hit it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/PointerTestScene.h"
#include "platform/input/TextFocus.h"

using namespace platform;
using pointer_test::Box;
using pointer_test::Recorder;
using EventLog = std::vector<std::string>;

namespace {

// No window exists, so window units are screen pixels of a 1000 x 1000 screen.
class InputTest : public ::testing::Test {
 protected:
  // The order of these members matters: events is built from scene and input from events, and C++
  // constructs members in the order they are declared.
  Scene scene{{1000, 1000}};
  EventSystem events{scene};
  Input input{events};
  EventLog log;

  // Motion and button events use different members of the SDL_Event union, so the type decides
  // where the position goes. The zeroed which field differs from SDL_TOUCH_MOUSEID, so the event
  // counts as a real mouse.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
    }
    return e;
  }
  // SDL gives finger positions as fractions of the window with y down, not in window units:
  // (0.125, 0.875) here is pixel (125, 1000 - 875) = (125, 125).
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
  }
};

TEST(InputCoordinates, WindowPointsBecomeYUpPixels) {
  // A high-DPI window: 540 x 960 units drawn on 1080 x 1920 pixels.
  EXPECT_EQ(Input::WindowToScreen({10, 20}, {540, 960}, {1080, 1920}), (Vec2{20, 1880}));
  // With equal sizes just the flip remains: y 0 at the top becomes 1920, and 1920 at the bottom
  // becomes 0.
  EXPECT_EQ(Input::WindowToScreen({0, 0}, {1080, 1920}, {1080, 1920}), (Vec2{0, 1920}));
  EXPECT_EQ(Input::WindowToScreen({1080, 1920}, {1080, 1920}, {1080, 1920}), (Vec2{1080, 0}));
}

TEST_F(InputTest, MouseLeftButtonIsThePointer) {
  Node* top = Box(scene.root(), "top", {0, 800, 100, 100});  // near the top of the screen
  top->Add<Recorder>(&log);
  EXPECT_TRUE(input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 50, 150)));  // y down: 1000 - 150 = 850
  EXPECT_EQ(events.pointerPosition(), (Vec2{50, 850}));
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 50, 150));
  EXPECT_EQ(log, (EventLog{"top:down", "top:up", "top:click"}));

  log.clear();
  EXPECT_FALSE(input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 50, 150, SDL_BUTTON_RIGHT)));
  SDL_Event fromTouch = Mouse(SDL_MOUSEBUTTONDOWN, 50, 150);
  fromTouch.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch: the finger counts instead
  EXPECT_FALSE(input.HandleEvent(fromTouch));
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, OnlyTheFirstFingerCounts) {
  Node* n = Box(scene.root(), "n", {0, 0, 1000, 1000});
  n->Add<Recorder>(&log);
  input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.125f, 0.875f));
  EXPECT_EQ(events.pointerPosition(), (Vec2{125, 125}));
  input.HandleEvent(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
  input.HandleEvent(Finger(SDL_FINGERMOTION, 2, 0.9f, 0.1f));
  input.HandleEvent(Finger(SDL_FINGERUP, 2, 0.9f, 0.1f));
  EXPECT_EQ(events.pointerPosition(), (Vec2{125, 125}));
  // The mouse cannot press while a finger is down either.
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 500, 500));
  input.HandleEvent(Finger(SDL_FINGERMOTION, 1, 0.375f, 0.875f));
  input.HandleEvent(Finger(SDL_FINGERUP, 1, 0.375f, 0.875f));
  // The drag from x 125 to 375 turns the release into up and end, with no click. Neither finger 2
  // nor the mouse left a trace.
  EXPECT_EQ(log, (EventLog{"n:down", "n:begin", "n:drag", "n:up", "n:end"}));
  EXPECT_FALSE(events.pointerDown());
  // After the first finger lifted, another may press.
  input.HandleEvent(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
  EXPECT_TRUE(events.pointerDown());
}

TEST_F(InputTest, LosingTheWindowEndsThePress) {
  Node* n = Box(scene.root(), "n", {0, 0, 1000, 1000});
  n->Add<Recorder>(&log);
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The release may never reach this window, so losing the focus has to end the press itself. The
  // node gets its up but no click.
  input.HandleEvent(lost);
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 100, 100));  // never came, or came late: no click
  EXPECT_EQ(log, (EventLog{"n:down", "n:up"}));
  input.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  EXPECT_TRUE(events.pointerDown());
}

TEST_F(InputTest, EscapeSystemBackAndBackspaceAreOneBackEvent) {
  int backs = 0;
  auto id = input.AddBackListener([&] { ++backs; });
  input.HandleEvent(KeyDown(SDLK_ESCAPE));
  input.HandleEvent(KeyDown(SDLK_ESCAPE, true));  // a held key repeats; one back only
  input.HandleEvent(KeyDown(SDLK_AC_BACK));
  input.HandleEvent(KeyDown(SDLK_BACKSPACE));  // no field has the focus
  input.Back();
  // Escape, the system back key, Backspace and the direct Back() call make four; the repeated
  // Escape adds nothing.
  EXPECT_EQ(backs, 4);
  input.RemoveBackListener(id);
  input.Back();
  EXPECT_EQ(backs, 4);
}

TEST_F(InputTest, TextGoesToTheFocusedTargetOnly) {
  struct Target : Component, TextInputTarget {
    std::string typed, composing;
    std::vector<SDL_Keycode> keys;
    bool lost = false;
    void OnTextInput(std::string_view t) override { typed += t; }
    void OnTextEditing(std::string_view c) override { composing = c; }
    void OnKey(SDL_Keycode k) override { keys.push_back(k); }
    void OnFocusLost() override { lost = true; }
  };
  Node* n = Box(scene.root(), "field", {0, 0, 100, 100});
  auto& target = n->Add<Target>();
  // Nothing has the focus yet, so this text is dropped; typed being just "ab" below proves it.
  input.TextInput("ignored");
  TextFocus::Of(scene).Set(target, *n);

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "ab");
  input.HandleEvent(text);
  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  std::strcpy(edit.edit.text, "ni");
  input.HandleEvent(edit);
  input.HandleEvent(KeyDown(SDLK_BACKSPACE));
  input.HandleEvent(KeyDown(SDLK_KP_ENTER));
  EXPECT_EQ(target.typed, "ab");
  EXPECT_EQ(target.composing, "ni");
  // Keypad Enter arrives as SDLK_RETURN, so a target has one Enter key to handle. Backspace
  // reaches the field while it has the focus.
  EXPECT_EQ(target.keys, (std::vector<SDL_Keycode>{SDLK_BACKSPACE, SDLK_RETURN}));

  // A press outside the focused node takes the focus away.
  Box(scene.root(), "elsewhere", {500, 500, 100, 100});
  input.PointerDown({550, 550});
  EXPECT_TRUE(target.lost);
  input.TextInput("more");
  EXPECT_EQ(target.typed, "ab");
}

}  // namespace
