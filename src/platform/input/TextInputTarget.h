#pragma once
// What receives the keyboard while it has the text focus (an input field).
#include <string_view>

#include <SDL_keycode.h>

namespace platform {

class TextInputTarget {
 public:
  virtual ~TextInputTarget() = default;
  // Committed text, UTF-8.
  virtual void OnTextInput(std::string_view text) = 0;
  // The IME's composition in progress (empty when it ends), UTF-8.
  virtual void OnTextEditing(std::string_view composition) = 0;
  // Editing keys: backspace, return.
  virtual void OnKey(SDL_Keycode key) = 0;
  // The focus went elsewhere (another field, a tap outside, code).
  virtual void OnFocusLost() = 0;
};

}  // namespace platform
