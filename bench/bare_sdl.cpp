// The yardstick for start-up and memory: SDL alone.
//   bare_sdl present            a window and a renderer, one frame presented
//   bare_sdl quad W H SECONDS   a W x H window drawing one quad a frame
// It uses the render driver SDL picks, as the game's window does.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  const bool quad = argc == 5 && std::strcmp(argv[1], "quad") == 0;
  if (!quad && !(argc == 2 && std::strcmp(argv[1], "present") == 0)) {
    SDL_Log("usage: bare_sdl present | bare_sdl quad W H SECONDS");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const int w = quad ? std::atoi(argv[2]) : 540, h = quad ? std::atoi(argv[3]) : 960;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return 1;
  const Uint64 end = SDL_GetTicks64() + (quad ? Uint64(std::atof(argv[4]) * 1000) : 0);
  do {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (quad) {
      SDL_Rect r{w / 4, h / 4, w / 2, h / 2};
      SDL_SetRenderDrawColor(renderer, 200, 120, 160, 255);
      SDL_RenderFillRect(renderer, &r);
    }
    SDL_RenderPresent(renderer);
    if (quad) SDL_Delay(16);
  } while (SDL_GetTicks64() < end);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
