/*
 * Each SDL event is matched by type, mouse and finger coordinates are converted to screen pixels
 * with y up, and the result goes to the public calls, which scripts can also call directly.
 * Pointer calls end in the EventSystem, text and editing keys in the scene's focused target, and
 * back, undo, redo and drops in listener lists. The mouse and the finger share one pointer:
 * whichever presses first holds it until its release or the window's focus loss. Handlers and
 * listeners run before HandleEvent returns.
 */
#include "platform/input/Input.h"

#include <SDL_hints.h>
#include <SDL_render.h>
#include <SDL_video.h>

#include "platform/input/EventSystem.h"
#include "platform/input/TextFocus.h"
#include "platform/scene/Scene.h"

namespace platform {

Input::Input(EventSystem& events) : events_(events) {
  // One press must not arrive twice, once as a finger and once as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// Scales per axis, then flips y against the pixel height. With an 800x600 window and 1600x1200
// pixels, point (100, 50) becomes (200, 1100). A zero window size scales by 1 instead of dividing
// by zero.
Vec2 Input::WindowToScreen(Vec2 windowPoint, Vec2 windowSize, Vec2 pixelSize) {
  float sx = windowSize.x > 0 ? pixelSize.x / windowSize.x : 1;
  float sy = windowSize.y > 0 ? pixelSize.y / windowSize.y : 1;
  return {windowPoint.x * sx, pixelSize.y - windowPoint.y * sy};
}

// Id 0 means the window that has the mouse focus. On false the outputs are left unwritten, so
// callers must supply their own sizes.
bool Input::WindowSizes(Uint32 windowId, Vec2& windowSize, Vec2& pixelSize) const {
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : SDL_GetMouseFocus();
  if (!window) return false;
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    // With a logical size SDL has already scaled the pointer into it.
    if (lw > 0 && lh > 0) {
      // Equal sizes make the scale 1, so WindowToScreen only flips y.
      windowSize = pixelSize = Vec2(float(lw), float(lh));
      return true;
    }
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
  } else {
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
  }
  if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return false;
  windowSize = Vec2(float(w), float(h));
  pixelSize = Vec2(float(pw), float(ph));
  return true;
}

Vec2 Input::MouseToScreen(Uint32 windowId, int x, int y) const {
  Vec2 windowSize, pixelSize;
  // Without a window (headless) window units are screen pixels.
  if (!WindowSizes(windowId, windowSize, pixelSize)) windowSize = pixelSize = events_.scene().screenSize();
  return WindowToScreen(Vec2(float(x), float(y)), windowSize, pixelSize);
}

Vec2 Input::FingerToScreen(Uint32 windowId, float x, float y) const {
  Vec2 windowSize, pixelSize;
  // Only the pixel size needs a fallback, as finger positions don't depend on window units.
  if (!WindowSizes(windowId, windowSize, pixelSize)) pixelSize = events_.scene().screenSize();
  // Finger positions are 0..1 of the window.
  return {x * pixelSize.x, (1 - y) * pixelSize.y};
}

bool Input::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return false;
      Vec2 p = MouseToScreen(b.windowID, b.x, b.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        // The second device's press is swallowed and its flag stays false, so its later release is
        // dropped too and cannot end the first one's press.
        if (mouseDown_ || fingerDown_) return true;
        mouseDown_ = true;
        PointerDown(p);
      } else {
        if (!mouseDown_) return true;
        mouseDown_ = false;
        PointerUp(p);
      }
      return true;
    }
    case SDL_MOUSEMOTION: {
      const auto& m = event.motion;
      // While a finger holds the pointer, mouse motion would drag it away from the finger.
      if (m.which == SDL_TOUCH_MOUSEID || fingerDown_) return false;
      PointerMove(MouseToScreen(m.windowID, m.x, m.y));
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto& f = event.tfinger;
      Vec2 p = FingerToScreen(f.windowID, f.x, f.y);
      if (event.type == SDL_FINGERDOWN) {
        // Multi-touch is off: later fingers are ignored while the first is down.
        if (fingerDown_ || mouseDown_) return true;
        fingerDown_ = true;
        finger_ = f.fingerId;
        PointerDown(p);
      } else if (fingerDown_ && f.fingerId == finger_) {
        if (event.type == SDL_FINGERMOTION) {
          PointerMove(p);
        } else {
          fingerDown_ = false;
          PointerUp(p);
        }
      }
      return true;
    }
    case SDL_KEYDOWN: {
      SDL_Keycode key = event.key.keysym.sym;
      // Backspace edits a focused field and is the back key everywhere else.
      const bool editing = key == SDLK_BACKSPACE && TextFocus::Of(events_.scene()).target();
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK || (key == SDLK_BACKSPACE && !editing)) {
        // Holding the key goes back once; the repeats are consumed. Backspace in a focused field
        // does repeat, through Key below.
        if (!event.key.repeat) Back();
        return true;
      }
      if (key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Key(key == SDLK_KP_ENTER ? SDLK_RETURN : key);
        return true;
      }
      const Uint16 mod = event.key.keysym.mod;
      if ((mod & (KMOD_CTRL | KMOD_GUI)) && (key == SDLK_z || key == SDLK_y)) {
        // The || binds tighter than the ?:, so Y gives redo with or without Shift, and Z only with
        // it.
        Edit(key == SDLK_y || (mod & KMOD_SHIFT) ? EditKey::Redo : EditKey::Undo);
        return true;
      }
      return false;
    }
    case SDL_DROPFILE:
      if (event.drop.file) {
        // The receiver owns SDL's string, so it is copied before being freed and listeners get a
        // valid path.
        const std::string path = event.drop.file;
        SDL_free(event.drop.file);
        DropFile(path);
      }
      return true;
    case SDL_WINDOWEVENT:
      // A press that loses the window never sees its release; end it here so
      // the next press is not taken for a second finger.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && (mouseDown_ || fingerDown_)) {
        // With both flags cleared, a release that still arrives later is ignored.
        mouseDown_ = fingerDown_ = false;
        events_.CancelPointer();
        return true;
      }
      return false;
    case SDL_TEXTINPUT:
      TextInput(event.text.text);
      return true;
    case SDL_TEXTEDITING:
      TextEditing(event.edit.text);
      return true;
    default:
      return false;
  }
}

// Injected presses leave mouseDown_ and fingerDown_ alone, so a focus loss does not cancel them.
void Input::PointerDown(Vec2 screenPoint) {
  ++actions_;
  events_.PointerDown(screenPoint);
}
void Input::PointerMove(Vec2 screenPoint) { events_.PointerMove(screenPoint); }
void Input::PointerUp(Vec2 screenPoint) { events_.PointerUp(screenPoint); }

void Input::TextInput(std::string_view text) {
  ++actions_;
  if (auto* target = TextFocus::Of(events_.scene()).target()) target->OnTextInput(text);
}

// Not counted in actions_, unlike committed text.
void Input::TextEditing(std::string_view composition) {
  if (auto* target = TextFocus::Of(events_.scene()).target()) target->OnTextEditing(composition);
}

void Input::Key(SDL_Keycode key) {
  ++actions_;
  if (auto* target = TextFocus::Of(events_.scene()).target()) target->OnKey(key);
}

void Input::Back() {
  ++actions_;
  back_.Invoke();
}

// The key counts as an action even when a focused field keeps it from the listeners.
void Input::Edit(EditKey key) {
  ++actions_;
  // A field being typed in keeps its own keys.
  if (TextFocus::Of(events_.scene()).target()) return;
  edit_.Invoke(key);
}

void Input::DropFile(const std::string& path) {
  ++actions_;
  drop_.Invoke(path);
}

}  // namespace platform
