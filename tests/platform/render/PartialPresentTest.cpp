// In a real X11 window on Mesa, a frame sends only its changed areas and the
// back buffer keeps the rest: what the window shows must be the picture a
// full redraw makes. Skipped without an X display (run it under xvfb-run).
#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>

#include "platform/render/Renderer.h"
#include "platform/render/TestPages.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

// Last: Xlib's macros (None, Bool, ...) would clash with the game's names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

using namespace platform;

namespace {

// What the X server shows in the window, through the Xlib SDL loaded.
Pixels WindowPixels(SDL_Window* window) {
  Pixels out;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!xlib || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return out;
  using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
  auto getImage = reinterpret_cast<GetImage>(dlsym(xlib, "XGetImage"));
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  XImage* image = getImage ? getImage(info.info.x11.display, info.info.x11.window, 0, 0, unsigned(w), unsigned(h), ~0UL, ZPixmap) : nullptr;
  if (!image) return out;
  out.width = w, out.height = h;
  out.rgba.resize(std::size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned long p = image->f.get_pixel(image, x, y);
      std::uint8_t* o = &out.rgba[(std::size_t(y) * w + x) * 4];
      o[0] = std::uint8_t(p >> 16), o[1] = std::uint8_t(p >> 8), o[2] = std::uint8_t(p), o[3] = 255;
    }
  image->f.destroy_image(image);
  return out;
}

TEST(PartialPresentTest, TheWindowShowsThePictureOfAFullRedraw) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  auto renderer = Renderer::Create({.headless = false, .title = "test", .windowSize = {96, 96}});
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!renderer || !renderer->presentsChangedAreasOnly()) GTEST_SKIP() << "no GLX window with copy_sub_buffer";
  const Vec2 size = renderer->outputSize();
  Scene scene{size};
  auto page = testpages::Make("gradient", 8, 8, [](int x, int y, std::uint8_t* p) {
    p[0] = std::uint8_t(x * 32), p[1] = std::uint8_t(y * 32), p[2] = 90, p[3] = 255;
  });
  auto add = [&](Vec2 at, Vec2 extent) -> Node& {
    Node* n = scene.root().AddChild("img");
    n->rect().SetSizeDelta(extent);
    n->rect().SetAnchoredPosition(at);
    n->Add<ui::Image>().SetSprite(testpages::SpriteOf(page, {0, 0, 8, 8}));
    return *n;
  };
  add({}, size);
  Node& mover = add({-20, -20}, {12, 12});
  // What reaches a window before the X server has shown it is lost, as the
  // engine's redraw on the expose knows.
  bool exposed = false;
  for (SDL_Event event; !exposed && SDL_WaitEventTimeout(&event, 5000);)
    exposed = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
  ASSERT_TRUE(exposed);
  ASSERT_TRUE(renderer->PresentIfChanged(scene, true));
  // A whole frame (forced, as after an expose) goes by the swap; the changes
  // after it are drawn on what the swap kept.
  for (auto [x, force] : {std::pair{-14.0f, false}, {0.0f, true}, {25.0f, false}, {30.0f, false}}) {
    mover.rect().SetAnchoredPosition({x, -18});
    ASSERT_TRUE(renderer->PresentIfChanged(scene, force));
  }
  Pixels shown = WindowPixels(renderer->window());
  Pixels full = renderer->Capture(scene);
  ASSERT_EQ(shown.rgba.size(), full.rgba.size());
  int differing = 0;
  for (std::size_t i = 0; i < full.rgba.size(); ++i) differing += std::abs(int(full.rgba[i]) - int(shown.rgba[i])) > 1;
  EXPECT_EQ(differing, 0);
}

}  // namespace
