/*
 * Passes text between std::string and SDL's clipboard, copying both ways so that callers do not
 * handle SDL's C strings or free its memory.
 */
#include "platform/system/Clipboard.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform {

bool SetClipboardText(std::string_view text) {
  // A string_view may lack the terminating null that SDL's C string needs.
  const std::string copy(text);
  if (SDL_SetClipboardText(copy.c_str()) != 0) {
    Log::Error(std::string("Could not set the clipboard: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::string GetClipboardText() {
  char* text = SDL_GetClipboardText();  // never null; empty on failure
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

}  // namespace platform
