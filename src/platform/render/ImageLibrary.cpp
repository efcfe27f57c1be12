/*
 * Opens SDL_image at run time, looks up its PNG loading function and keeps the outcome for the
 * whole process.
 */
#include "platform/render/ImageLibrary.h"

#include <dlfcn.h>

namespace platform {

namespace {

struct Loaded {
  ImageLibrary library;
  std::string error;
};

Loaded Load() {
  Loaded out;
  void* handle = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    out.error = std::string("cannot load SDL_image: ") + (why ? why : "unknown error");
    return out;
  }
  out.library.Load_RW = reinterpret_cast<decltype(out.library.Load_RW)>(dlsym(handle, "IMG_Load_RW"));
  if (!out.library.Load_RW) out.error = "SDL_image lacks IMG_Load_RW";
  return out;
}

}  // namespace

const ImageLibrary* ImageLibrary::Get(std::string& error) {
  // The static runs Load once, even when threads arrive together; a failure is not tried again,
  // and later calls get the same reason.
  static const Loaded loaded = Load();
  error = loaded.error;
  return loaded.library.Load_RW ? &loaded.library : nullptr;
}

}  // namespace platform
