/*
 * Passes a link that IsOpenableUrl accepts on to SDL, copying the view first because SDL_OpenURL
 * needs a null-terminated string.
 */
#include "platform/system/Links.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace platform {

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warn("Refused to open the link " + std::string(url));
    return false;
  }
  const std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) {
    Log::Error("Could not open the link " + text + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
