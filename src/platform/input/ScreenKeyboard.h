#pragma once
// The keyboard an input field types with. On the desktop it is SDL's text
// input, with the IME's candidates placed at the field; in a phone's
// browser an HTML input laid over the field raises the phone's own keyboard
// and composes Chinese there (ScreenKeyboardWeb.cpp). Either way the text
// reaches the field through its TextInputTarget.
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class TextInputTarget;

class ScreenKeyboard {
 public:
  // Typing goes to `target`, a field over `area` (screen pixels, top-left
  // origin) that holds `text` and at most `limit` characters (0: any).
  static void Show(TextInputTarget& target, std::string_view text, const RectI& area, int limit);
  // Ends typing for `target`; nothing when another target has the keyboard.
  static void Hide(TextInputTarget& target);
};

}  // namespace platform
