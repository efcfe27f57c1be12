// The game's own loop in a real window on one screen, left alone: the cores
// it uses and the frames it presents per second while its decorations move
// (from 3 s to 13 s after the screen opened) and once they rest (from 22 s
// after the last input on), its peak memory and the textures it holds at
// the end. Needs a display (DISPLAY; Xvfb will do).
//   bench_idle SCREEN [WIDTHxHEIGHT] [seconds]
// SCREEN: title, signin, dice, wheel, parents, room, dressup. The window is
// 540x960 unless a size is given; `seconds` shortens both measurements.
// One screen per process: the game's managers are process-wide.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "CpuTime.h"
#include "GameBoot.h"

namespace {

struct Screen {
  const char* name;
  std::function<bool(bench::GameBoot&)> open;
};

// Over whatever is open: the title, or the room the wheel is opened from.
// The title opened again waits to show its welcome over itself; a player
// closes that.
bool OpenOver(bench::GameBoot& boot, const char* panel, const char* check) {
  boot.Wait(1);
  auto& panels = foundation::PanelController::Instance();
  panels.Open(panel);
  boot.Wait(0.5);
  panels.Close("ContactPanel");
  boot.Wait(0.5);
  return boot.Has(check) && !boot.Has("ContactPanel:closeBtn");
}

bool OpenInsteadOfTitle(bench::GameBoot& boot, const char* panel) {
  boot.Wait(1);
  auto& panels = foundation::PanelController::Instance();
  panels.Close("DiceStartPanel");
  panels.Open(panel);
  boot.Wait(0.5);
  return foundation::Game::PanelRoot(panel) != nullptr;
}

const Screen kScreens[] = {
    {"title", [](bench::GameBoot& b) { return OpenOver(b, "DiceStartPanel", "DiceStartPanel:BG/Start"); }},
    {"signin", [](bench::GameBoot& b) { return OpenOver(b, "SigninPanel", "SigninPanel:BG/Close"); }},
    {"dice", [](bench::GameBoot& b) { return OpenInsteadOfTitle(b, "DicePanel"); }},
    {"wheel", [](bench::GameBoot& b) { return b.ToRoom() && OpenOver(b, "TurnPanel", "TurnPanel:BG"); }},
    {"parents", [](bench::GameBoot& b) { return OpenOver(b, "ParentsPanel", "ParentsPanel:Rows/Privacy"); }},
    {"room", [](bench::GameBoot& b) { return b.ToRoom(); }},
    {"dressup", [](bench::GameBoot& b) { return b.ToDressUp(); }},
};

struct Figures {
  double cores = 0, presents = 0, frames = 0;
};

Figures Measure(bench::GameBoot& boot, double seconds) {
  const double cpu = bench::CpuSeconds();
  const auto presented = boot.engine->presentedFrames();
  const auto run = boot.engine->clock().frameCount();
  const auto start = std::chrono::steady_clock::now();
  boot.Wait(seconds);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {(bench::CpuSeconds() - cpu) / wall, double(boot.engine->presentedFrames() - presented) / wall,
          double(boot.engine->clock().frameCount() - run) / wall};
}

}  // namespace

int main(int argc, char** argv) {
  const Screen* screen = nullptr;
  for (const Screen& s : kScreens)
    if (argc > 1 && std::strcmp(argv[1], s.name) == 0) screen = &s;
  int width = 540, height = 960;
  if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) screen = nullptr;
  const double seconds = argc > 3 ? std::atof(argv[3]) : 10;
  if (!screen || seconds <= 0) {
    std::fprintf(stderr, "usage: bench_idle title|signin|dice|wheel|parents|room|dressup [WxH] [seconds]\n");
    return 2;
  }
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_idle needs a display (DISPLAY)\n");
    return 2;
  }
  bench::GameBoot boot(true);
  if (!boot.engine->renderer()) {
    std::fprintf(stderr, "no window\n");
    return 1;
  }
  SDL_SetWindowSize(boot.engine->renderer()->window(), width, height);
  if (!screen->open(boot)) {
    std::fprintf(stderr, "%s did not open\n", screen->name);
    return 1;
  }
  // Settled: opening moves and loads are over, the last input was the open.
  const auto opened = std::chrono::steady_clock::now();
  boot.Wait(3);
  const Figures moving = Measure(boot, seconds);
  const double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
  if (since < 22) boot.Wait(22 - since);
  const Figures resting = Measure(boot, seconds / 2);
  const platform::Vec2 shown = boot.engine->renderer()->outputSize();
  const platform::TexturesHeld textures = boot.engine->renderer()->texturesHeld();
  std::printf("%-8s %4.0fx%-4.0f %s%s: moving %.3f cores, %.1f presents/s (%.1f frames/s); "
              "resting %.3f cores, %.1f presents/s (%.1f frames/s); peak RSS %.0f MiB; "
              "%d textures, %.1f MiB (%.1f MiB in 64-pixel tiles)\n",
              screen->name, shown.x, shown.y, boot.engine->renderer()->driver().c_str(),
              boot.engine->renderer()->presentsChangedAreasOnly() ? ", changed areas" : "", moving.cores, moving.presents,
              moving.frames, resting.cores, resting.presents, resting.frames, bench::PeakRssMiB(), textures.count,
              double(textures.bytes) / (1 << 20), double(textures.tiledBytes) / (1 << 20));
  return 0;
}
