// What one present of a small change costs in a real window, the way the
// engine presents now against a path that sends only the changed area:
//  - gl: a 40x40 square drawn into the kept frame (a target texture), the
//    frame copied to the window, SDL_RenderPresent (the GL swap);
//  - gl, changed area: the square drawn into the back buffer, which keeps
//    the picture, and only its rectangle sent (GLX_MESA_copy_sub_buffer, as
//    the renderer does on Mesa's software driver);
//  - surface: the same square drawn by SDL's software renderer into the
//    window's surface, which keeps its pixels, and only that rectangle sent
//    with SDL_UpdateWindowSurfaceRects;
//  - surface-full: the software renderer drawing a whole frame of 300
//    tinted, scaled sprites into the window surface, sent whole: what every
//    new screen would cost on that path.
// CPU time per present (all threads, the GL driver's included), at both
// window sizes. Needs a display (DISPLAY; Xvfb will do).
//   bench_present [presents]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include "CpuTime.h"
#include "platform/render/PartialPresent.h"

namespace {

struct Cost {
  double cpuMs = 0, wallMs = 0;
};

Cost Measure(int presents, const std::function<void(int)>& present) {
  present(0);  // warm
  const double cpu = bench::CpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 1; i <= presents; ++i) present(i);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {(bench::CpuSeconds() - cpu) * 1000 / presents, wall * 1000 / presents};
}

void Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
}

// A sprite sheet of one soft round sprite, so sprites blend.
SDL_Surface* Sprite() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  auto* pixels = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      Uint8* p = pixels + y * s->pitch + x * 4;
      const int d = (x - 32) * (x - 32) + (y - 32) * (y - 32);
      p[0] = 250, p[1] = 180, p[2] = 200, p[3] = d < 900 ? 255 : 0;
    }
  return s;
}

Cost Gl(int w, int h, int presents) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Window* window = SDL_CreateWindow("gl", 0, 0, w, h, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  SDL_Texture* frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(renderer, frame);
  SDL_SetRenderDrawColor(renderer, 40, 30, 60, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderTarget(renderer, nullptr);
  Cost cost = Measure(presents, [&](int i) {
    Pump();
    SDL_SetRenderTarget(renderer, frame);
    SDL_Rect square{w / 2 + i % 8, h / 3, 40, 40};
    SDL_SetRenderDrawColor(renderer, Uint8(i * 40), 200, 120, 255);
    SDL_RenderFillRect(renderer, &square);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, frame, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  });
  SDL_DestroyTexture(frame);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return cost;
}

// Negative when the window's GL context has no copy_sub_buffer.
Cost GlChangedArea(int w, int h, int presents) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Window* window = SDL_CreateWindow("gl area", 0, 0, w, h, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  auto partial = platform::PartialPresent::ForCurrentContext();
  Cost cost{-1, -1};
  if (partial) {
    SDL_SetRenderDrawColor(renderer, 40, 30, 60, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    cost = Measure(presents, [&](int i) {
      Pump();
      SDL_Rect square{w / 2 + i % 8, h / 3, 40, 40};
      SDL_SetRenderDrawColor(renderer, Uint8(i * 40), 200, 120, 255);
      SDL_RenderFillRect(renderer, &square);
      SDL_RenderFlush(renderer);
      SDL_Rect changed{w / 2, h / 3, 48, 40};
      partial->Send(&changed, 1, h);
    });
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return cost;
}

Cost Surface(int w, int h, int presents, bool full) {
  SDL_Window* window = SDL_CreateWindow("surface", 0, 0, w, h, 0);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Surface* sheet = Sprite();
  SDL_Texture* sprite = SDL_CreateTextureFromSurface(renderer, sheet);
  SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 40, 30, 60, 255);
  SDL_RenderClear(renderer);
  SDL_UpdateWindowSurface(window);
  Cost cost = Measure(presents, [&](int i) {
    Pump();
    if (full) {
      SDL_SetRenderDrawColor(renderer, 40, 30, 60, 255);
      SDL_RenderClear(renderer);
      for (int k = 0; k < 300; ++k) {
        SDL_Rect at{(k * 97 + i) % w, (k * 193) % h, 96, 96};
        SDL_SetTextureColorMod(sprite, Uint8(k * 7), 200, Uint8(255 - k));
        SDL_RenderCopy(renderer, sprite, nullptr, &at);
      }
      SDL_RenderFlush(renderer);
      SDL_UpdateWindowSurface(window);
    } else {
      SDL_Rect square{w / 2 + i % 8, h / 3, 40, 40};
      SDL_SetRenderDrawColor(renderer, Uint8(i * 40), 200, 120, 255);
      SDL_RenderFillRect(renderer, &square);
      SDL_RenderFlush(renderer);
      SDL_Rect changed{w / 2, h / 3, 48, 40};
      SDL_UpdateWindowSurfaceRects(window, &changed, 1);
    }
  });
  SDL_DestroyTexture(sprite);
  SDL_FreeSurface(sheet);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return cost;
}

}  // namespace

int main(int argc, char** argv) {
  const int presents = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_present needs a display (DISPLAY)\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  std::printf("bench_present: CPU ms (wall ms) per present, %d presents\n", presents);
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1400, 2400}}) {
    const Cost gl = Gl(w, h, presents);
    const Cost area = GlChangedArea(w, h, presents);
    const Cost rect = Surface(w, h, presents, false);
    const Cost full = Surface(w, h, std::max(1, presents / 10), true);
    std::printf("  %4dx%-4d gl kept frame + swap %6.2f (%6.2f); gl changed area only %6.2f (%6.2f); "
                "surface, changed rect only %6.2f (%6.2f); surface, whole frame of 300 sprites %7.2f (%7.2f)\n",
                w, h, gl.cpuMs, gl.wallMs, area.cpuMs, area.wallMs, rect.cpuMs, rect.wallMs, full.cpuMs, full.wallMs);
  }
  SDL_Quit();
  return 0;
}
