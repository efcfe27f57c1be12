#pragma once
// SDL_image, loaded at the first PNG decoded (a downloaded icon, a PNG page)
// rather than linked: with the TIFF, JPEG and WebP readers it brings, it is
// ten shared libraries that starting the game does not need.
#include <string>

struct SDL_RWops;
struct SDL_Surface;

namespace platform {

struct ImageLibrary {
  // Loaded once per process and kept; null (with the reason) when it cannot be.
  static const ImageLibrary* Get(std::string& error);

  SDL_Surface* (*Load_RW)(SDL_RWops* source, int freeSource) = nullptr;
};

}  // namespace platform
