// The game's own loop in a real window on a screen where nothing moves:
// the cores it uses and the frames it presents per second, over a few
// seconds. Needs a display (DISPLAY; Xvfb will do).
//   bench_idle dressup|room [seconds]
// One screen per process: the game's managers are process-wide.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "GameBoot.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
  const bool room = argc > 1 && std::strcmp(argv[1], "room") == 0;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 5;
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_idle needs a display (DISPLAY)\n");
    return 2;
  }
  bench::GameBoot boot(true);
  if (!boot.engine->renderer() || !(room ? boot.ToRoom() : boot.ToDressUp())) {
    std::fprintf(stderr, "no window, or the screen did not open\n");
    return 1;
  }
  boot.Wait(1.5);  // opening tweens and loads end
  const double cpu = CpuSeconds();
  const auto frames = boot.engine->presentedFrames();
  const auto run = boot.engine->clock().frameCount();
  const auto start = std::chrono::steady_clock::now();
  boot.Wait(seconds);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s, %s: %.3f cores, %.1f frames run and %.1f presented per second over %.1f s; peak RSS %.0f MiB\n",
              room ? "room, 60 items and 10 dolls" : "dress-up, whole catalogue",
              boot.engine->renderer()->driver().c_str(), (CpuSeconds() - cpu) / wall,
              double(boot.engine->clock().frameCount() - run) / wall,
              double(boot.engine->presentedFrames() - frames) / wall, wall, bench::PeakRssMiB());
  return 0;
}
