#pragma once
// Sends only the changed rectangles of the window's back buffer to an X11
// window, through GLX_MESA_copy_sub_buffer. On Mesa's software driver,
// which keeps the back buffer through a swap too, a changed frame is drawn
// into it and only its rectangles go to the window: no kept frame is
// copied whole.
#include <SDL_rect.h>

#include <memory>

namespace platform {

class PartialPresent {
 public:
  // Null unless the current GL context draws into an X11 window through
  // GLX and offers the extension.
  static std::unique_ptr<PartialPresent> ForCurrentContext();

  // Sends the rectangles (pixels, y down) of a back buffer `height` pixels
  // high. A whole frame goes by the swap instead: just after a resize the
  // driver's copy can still be sized for the old window, and the X server
  // refuses a copy from outside it.
  void Send(const SDL_Rect* rects, int count, int height) const;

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
