#include <emscripten.h>

#include <SDL_keycode.h>

#include <string>

#include "platform/input/ScreenKeyboard.h"
#include "platform/input/TextInputTarget.h"
#include "platform/ui/InputField.h"

// In a phone's browser only a focused HTML input raises the keyboard: the
// page (web/page/phone.js) lays one over the field and sends back what is
// typed, composed (Chinese) or deleted, through the functions below.
namespace platform {
namespace {

TextInputTarget* typingInto = nullptr;

}  // namespace

void ScreenKeyboard::Show(TextInputTarget& target, std::string_view text, const RectI& area, int limit) {
  typingInto = &target;
  const std::string value(text);
  EM_ASM({ if (Module.showKeyboard) Module.showKeyboard(UTF8ToString($0), $1, $2, $3, $4, $5); }, value.c_str(),
         area.x, area.y, area.w, area.h, limit);
}

void ScreenKeyboard::Hide(TextInputTarget& target) {
  if (typingInto != &target) return;
  typingInto = nullptr;
  EM_ASM({ if (Module.hideKeyboard) Module.hideKeyboard(); });
}

}  // namespace platform

extern "C" {
// The input's text changed: `erased` characters went from its end, then
// `added` (UTF-8) came.
EMSCRIPTEN_KEEPALIVE void dollhouse_keyboard_edit(int erased, const char* added) {
  for (int i = 0; i < erased && platform::typingInto; ++i) platform::typingInto->OnKey(SDLK_BACKSPACE);
  if (platform::typingInto && added && *added) platform::typingInto->OnTextInput(added);
}
// The composition in progress (empty when it ends).
EMSCRIPTEN_KEEPALIVE void dollhouse_keyboard_compose(const char* composition) {
  if (platform::typingInto) platform::typingInto->OnTextEditing(composition ? composition : "");
}
// What the field being typed into holds (for the page's tests).
EMSCRIPTEN_KEEPALIVE const char* dollhouse_keyboard_text() {
  const auto* field = dynamic_cast<const platform::ui::InputField*>(platform::typingInto);
  return field ? field->text().c_str() : "";
}
// Done typing: the keyboard's enter, or the input left.
EMSCRIPTEN_KEEPALIVE void dollhouse_keyboard_done() {
  if (platform::typingInto) platform::typingInto->OnKey(SDLK_RETURN);
}
}
