#include <SDL_image.h>

#include "platform/render/ImageLibrary.h"

namespace platform {

// The page has no shared libraries to load: SDL_image is linked in.
const ImageLibrary* ImageLibrary::Get(std::string& error) {
  static const ImageLibrary library{&IMG_Load_RW};
  error.clear();
  return &library;
}

}  // namespace platform
