#include "platform/input/ScreenKeyboard.h"

#include <SDL.h>

namespace platform {
namespace {

// Headless runs have no video, and so no text input to start.
bool TextInputAvailable() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

const TextInputTarget* typingInto = nullptr;

}  // namespace

void ScreenKeyboard::Show(TextInputTarget& target, std::string_view, const RectI& area, int) {
  typingInto = &target;
  if (!TextInputAvailable()) return;
  SDL_Rect rect{area.x, area.y, area.w, area.h};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void ScreenKeyboard::Hide(TextInputTarget& target) {
  if (typingInto != &target) return;
  typingInto = nullptr;
  if (TextInputAvailable()) SDL_StopTextInput();
}

}  // namespace platform
