/*
 * Shows an SDL information box without a parent window; when SDL reports failure, the text itself
 * is not logged.
 */
#include "platform/system/MessageWindow.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform {

void ShowMessageWindow(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0)
    Log::Warn(std::string("No message window: ") + SDL_GetError());
}

}  // namespace platform
