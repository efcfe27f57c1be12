#pragma once
// Sends only the changed rectangles of the window's back buffer to an X11
// window, through GLX_MESA_copy_sub_buffer (Mesa's drivers have it, the
// software rasterizer among them). The back buffer is then never swapped,
// so it keeps the picture between frames: a change is drawn into it and
// only its rectangles go to the window, with no kept frame to copy whole.
#include <SDL_rect.h>

#include <memory>

namespace platform {

class PartialPresent {
 public:
  // Null unless the current GL context draws into an X11 window through
  // GLX and offers the extension.
  static std::unique_ptr<PartialPresent> ForCurrentContext();

  // Sends the rectangles (pixels, y down) of a back buffer `height` pixels
  // high; a null list sends it whole.
  void Send(const SDL_Rect* rects, int count, int width, int height) const;

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using CurrentDrawable = unsigned long (*)();
  PartialPresent(void* display, CopySubBuffer copy, CurrentDrawable drawable)
      : display_(display), copy_(copy), drawable_(drawable) {}

  void* display_;
  CopySubBuffer copy_;
  CurrentDrawable drawable_;
};

}  // namespace platform
