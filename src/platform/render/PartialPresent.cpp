/*
 * Looks up GLX's functions at run time and uses them to copy parts of the back buffer to an X11
 * window. ForCurrentContext returns null at the first check that fails, so an object exists only
 * once its functions were found. Send then relies on the stored display and on a GLX drawable
 * still being current.
 */
#include "platform/render/PartialPresent.h"

#include <SDL.h>

#include <cstring>

namespace platform {

namespace {

// From GLX's header, which would bring Xlib's along.
constexpr int kGlxScreen = 0x800C;

template <class F>
F Lookup(const char* name) {
  return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// Whether the space-separated list holds the name whole.
bool Lists(const char* extensions, const char* name) {
  const std::size_t length = std::strlen(name);
  for (const char* at = extensions; (at = std::strstr(at, name)) != nullptr; at += length) {
    // The first test keeps at[-1] from reading before the list's start.
    const bool starts = at == extensions || at[-1] == ' ';
    const bool ends = at[length] == ' ' || at[length] == '\0';
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<PartialPresent> PartialPresent::ForCurrentContext() {
  const char* video = SDL_GetCurrentVideoDriver();
  if (!video || std::strcmp(video, "x11") != 0) return nullptr;
  auto currentContext = Lookup<void* (*)()>("glXGetCurrentContext");
  auto currentDisplay = Lookup<void* (*)()>("glXGetCurrentDisplay");
  auto queryContext = Lookup<int (*)(void*, void*, int, int*)>("glXQueryContext");
  auto queryExtensions = Lookup<const char* (*)(void*, int)>("glXQueryExtensionsString");
  auto drawable = Lookup<CurrentDrawable>("glXGetCurrentDrawable");
  auto copy = Lookup<CopySubBuffer>("glXCopySubBufferMESA");
  if (!currentContext || !currentDisplay || !queryContext || !queryExtensions || !drawable || !copy) return nullptr;
  // An EGL context on X11 leaves GLX's current context empty.
  void* context = currentContext();
  void* display = currentDisplay();
  int screen = 0;
  if (!context || !display || !drawable() || queryContext(display, context, kGlxScreen, &screen) != 0) return nullptr;
  const char* extensions = queryExtensions(display, screen);
  // A found address proves little, since GLX may return one for functions it does not support; the
  // extension list decides.
  if (!extensions || !Lists(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
  // make_unique cannot reach the private constructor.
  return std::unique_ptr<PartialPresent>(new PartialPresent(display, copy, drawable));
}

// In a buffer 960 high, a rectangle at y 100 and 50 high starts at row 960 - 100 - 50 = 810.
void PartialPresent::Send(const SDL_Rect* rects, int count, int height) const {
  const unsigned long target = drawable_();
  // GL counts rows from the bottom.
  for (int i = 0; i < count; ++i) copy_(display_, target, rects[i].x, height - rects[i].y - rects[i].h, rects[i].w, rects[i].h);
}

}  // namespace platform
