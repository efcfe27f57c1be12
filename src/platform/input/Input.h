#pragma once
// Turns SDL's mouse, touch and keyboard events into the game's one pointer,
// the text focus's keys, the "back" event, the undo and redo keys and files
// dropped on the window. Only the left mouse button and
// the first finger count. The injection calls (pointer, text, keys, back) are
// the same path SDL events take after their coordinates are converted, so the
// test driver and scripts play exactly as a player does.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <SDL_events.h>

#include "platform/core/Math.h"
#include "platform/input/ListenerList.h"

namespace platform {

class EventSystem;

class Input {
 public:
  // Sets SDL's hints so a touch is not also seen as a mouse press (and back).
  explicit Input(EventSystem& events);
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Feeds one polled SDL event; true when it was an input event used here.
  bool HandleEvent(const SDL_Event& event);

  // Screen pixels, origin bottom-left, y up.
  void PointerDown(Vec2 screenPoint);
  void PointerMove(Vec2 screenPoint);
  void PointerUp(Vec2 screenPoint);
  // Committed text and IME composition for the focused input field, UTF-8.
  void TextInput(std::string_view text);
  void TextEditing(std::string_view composition);
  // Editing keys for the focused field (SDLK_BACKSPACE, SDLK_RETURN).
  void Key(SDL_Keycode key);
  // Esc on the desktop, the system back button on a phone.
  void Back();
  // Ctrl+Z (undo), Ctrl+Shift+Z and Ctrl+Y (redo); Cmd counts as Ctrl. Not
  // sent while a text field has the focus.
  enum class EditKey { Undo, Redo };
  void Edit(EditKey key);
  // A file dropped on the window, by its path.
  void DropFile(const std::string& path);

  ListenerList<>::Id AddBackListener(std::function<void()> listener) { return back_.Add(std::move(listener)); }
  void RemoveBackListener(ListenerList<>::Id id) { back_.Remove(id); }
  ListenerList<EditKey>::Id AddEditListener(std::function<void(EditKey)> listener) {
    return edit_.Add(std::move(listener));
  }
  void RemoveEditListener(ListenerList<EditKey>::Id id) { edit_.Remove(id); }
  ListenerList<const std::string&>::Id AddDropListener(std::function<void(const std::string&)> listener) {
    return drop_.Add(std::move(listener));
  }
  void RemoveDropListener(ListenerList<const std::string&>::Id id) { drop_.Remove(id); }

  // Presses, keys, texts and drops so far: what tells a player is there.
  std::uint64_t actions() const { return actions_; }

  // A window point (SDL: origin top-left, y down, in window units) to screen
  // pixels of the renderer's output, which may be larger on a high-DPI display.
  static Vec2 WindowToScreen(Vec2 windowPoint, Vec2 windowSize, Vec2 pixelSize);

 private:
  // The window's size in window units and its drawable size in pixels.
  bool WindowSizes(Uint32 windowId, Vec2& windowSize, Vec2& pixelSize) const;
  Vec2 MouseToScreen(Uint32 windowId, int x, int y) const;
  Vec2 FingerToScreen(Uint32 windowId, float x, float y) const;

  EventSystem& events_;
  ListenerList<> back_;
  ListenerList<EditKey> edit_;
  ListenerList<const std::string&> drop_;
  bool mouseDown_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
  std::uint64_t actions_ = 0;
};

}  // namespace platform
