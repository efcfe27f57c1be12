// Whole-process timings of start-up and memory, each beside its yardstick
// measured in the same run:
//  1. Cold start to an interactive title, headless (the game binary playing
//     a script that ends once the title's start button is there), against
//     bare_sdl, which makes a window and a renderer and presents one frame.
//  2. Where the game's start-up time goes: launch to main (loading and
//     linking the shared libraries), the engine, the game, each start-up
//     frame, and, off the start path, the audio device and the first
//     screenshot's renderer. Measured in a fresh child process of this
//     program, which links the same libraries as the game.
//  3. The shared libraries the game loads from launch to the title.
//  4. Peak memory of a headless play session with no screenshot, and in a
//     window (when there is a display): the same play session, the dress-up
//     screen and a room of 60 items, against bare_sdl drawing one quad at
//     the same size.
//  5. In a window (when there is a display): the game to its title drawn
//     and exit, against bare_sdl's first present in a window.
// Usage: bench_startup [runs]   (default 10). Numbers on a shared machine
// are noisy: read the spread, not one run.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "foundation/app/Game.h"
#include "platform/Engine.h"
#include "platform/driver/PlayDriver.h"

namespace {

std::int64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Run {
  double ms = 0;
  double peakMiB = 0;
  int status = -1;
  std::string output;  // stdout and stderr, when kept
};

// Runs a program to its end; `keep` captures its output (else it is dropped).
Run Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env = {}, bool keep = false) {
  std::string captured = std::filesystem::temp_directory_path() / ("bench-startup-" + std::to_string(getpid()));
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const std::int64_t start = NowNs();
  pid_t pid = fork();
  if (pid == 0) {
    int out = open(keep ? captured.c_str() : "/dev/null", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(out, 2);
    for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
    execv(argv[0], argv.data());
    _exit(127);
  }
  Run run;
  rusage usage{};
  int status = 0;
  wait4(pid, &status, 0, &usage);
  run.ms = double(NowNs() - start) / 1e6;
  run.peakMiB = double(usage.ru_maxrss) / 1024.0;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (keep) {
    std::ifstream in(captured);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    std::filesystem::remove(captured);
  }
  return run;
}

struct Spread {
  double min = 0, median = 0, max = 0;
};

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  return {values.front(), values[values.size() / 2], values.back()};
}

void Print(const char* what, const Spread& s, const char* unit) {
  std::printf("  %-44s min %8.1f  median %8.1f  max %8.1f %s\n", what, s.min, s.median, s.max, unit);
}

std::string FreshDataDir(int n) {
  auto dir = std::filesystem::temp_directory_path() / ("bench-startup-data-" + std::to_string(getpid()) + "-" +
                                                      std::to_string(n));
  std::filesystem::remove_all(dir);
  return dir.string();
}

std::vector<std::string> GameArgs(const std::string& script, const std::string& dataDir, bool headless) {
  std::vector<std::string> args{DOLLHOUSE_GAME_BINARY};
  if (headless) args.push_back("--headless");
  for (const std::string& a : {std::string("--script"), std::string(DOLLHOUSE_BENCH_SCRIPTS) + "/" + script,
                               std::string("--data-dir"), dataDir, std::string("--content-dir"),
                               std::string(DOLLHOUSE_CONTENT_DIR), std::string("--lang"), std::string("en")})
    args.push_back(a);
  return args;
}

// In the child: the phases of one start, printed as "name ms" lines.
int Phases(std::int64_t launchNs) {
  const std::int64_t mainNs = NowNs();
  std::vector<std::pair<std::string, double>> phases;
  std::int64_t last = mainNs;
  auto mark = [&](const std::string& name) {
    std::int64_t now = NowNs();
    phases.emplace_back(name, double(now - last) / 1e6);
    last = now;
  };
  phases.emplace_back("launch to main (load and link libraries)", double(mainNs - launchNs) / 1e6);
  const std::string data = FreshDataDir(0);
  {
    platform::EngineOptions options;
    options.headless = true;
    options.clock = platform::Clock::Mode::Manual;
    options.dataDir = data;
    options.contentDir = DOLLHOUSE_CONTENT_DIR;
    options.lang = "en";
    platform::Engine engine(options);
    mark("engine (SDL, store, locale, fonts)");
    platform::LaunchOptions launch;
    launch.headless = true;
    app::GameRoot root(engine, launch);
    mark("game (services, features, scene objects)");
    for (int frame = 1; frame <= 5; ++frame) {
      engine.RunFrame();
      mark("start-up frame " + std::to_string(frame));
    }
    const bool interactive = foundation::Game::PanelRoot("DiceStartPanel") &&
                             foundation::Game::PanelRoot("DiceStartPanel")->Find("BG/Start");
    std::printf("title interactive %s %.3f\n", interactive ? "yes" : "no", double(NowNs() - launchNs) / 1e6);
    engine.music().FinishOpening();
    std::printf("audio open done %.3f\n", double(NowNs() - launchNs) / 1e6);
    last = NowNs();
    engine.renderer();
    mark("first screenshot's renderer (off the start path)");
    for (auto& [name, ms] : phases) std::printf("phase %s|%.3f\n", name.c_str(), ms);
    last = NowNs();
  }
  std::printf("phase shutdown|%.3f\n", double(NowNs() - last) / 1e6);
  std::filesystem::remove_all(data);
  return 0;
}

int LibrariesLoaded(const std::string& ldDebugOutput) {
  std::set<std::string> files;
  std::istringstream lines(ldDebugOutput);
  for (std::string line; std::getline(lines, line);) {
    auto at = line.find("file=");
    const bool loaded = line.find("needed by") != std::string::npos || line.find("dynamically loaded by") != std::string::npos;
    if (at == std::string::npos || !loaded) continue;
    auto end = line.find_first_of(" \t[", at + 5);
    files.insert(line.substr(at + 5, end - at - 5));
  }
  return int(files.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--phases") == 0) return Phases(std::atoll(argv[2]));
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  std::printf("bench_startup: %d runs of each, alternating\n", runs);

  // 1. Cold start, whole process, side by side: a first launch (a fresh data
  // folder: the settings database is created) and a returning one.
  std::vector<double> bare, game, again, linkOnly, bareMem, gameMem;
  const std::string kept = FreshDataDir(-1);
  Spawn(GameArgs("title.script", kept, true));
  for (int i = 0; i < runs; ++i) {
    Run b = Spawn({DOLLHOUSE_BARE_SDL, "present"}, {"SDL_VIDEODRIVER=offscreen"});
    const std::string data = FreshDataDir(i);
    Run g = Spawn(GameArgs("title.script", data, true));
    std::filesystem::remove_all(data);
    Run r = Spawn(GameArgs("title.script", kept, true));
    Run l = Spawn({DOLLHOUSE_GAME_BINARY, "--no-such-flag"});
    if (b.status != 0 || g.status != 0 || r.status != 0)
      std::printf("  run %d: exit %d (bare) %d (game) %d (returning)\n", i, b.status, g.status, r.status);
    bare.push_back(b.ms), game.push_back(g.ms), again.push_back(r.ms), linkOnly.push_back(l.ms);
    bareMem.push_back(b.peakMiB), gameMem.push_back(g.peakMiB);
  }
  std::filesystem::remove_all(kept);
  std::printf("1. Cold start to an interactive title, headless, whole process\n");
  Print("bare SDL: window + renderer + one frame", SpreadOf(bare), "ms");
  Print("game, first launch: to the title and exit", SpreadOf(game), "ms");
  Print("game, returning launch: to the title and exit", SpreadOf(again), "ms");
  Print("game binary: load, link, refuse a flag, exit", SpreadOf(linkOnly), "ms");
  std::vector<double> ratio, ratioAgain;
  for (int i = 0; i < runs; ++i) ratio.push_back(game[i] / bare[i]), ratioAgain.push_back(again[i] / bare[i]);
  Print("first launch / bare, run by run", SpreadOf(ratio), "x");
  Print("returning launch / bare, run by run", SpreadOf(ratioAgain), "x");
  Print("peak RSS, bare SDL", SpreadOf(bareMem), "MiB");
  Print("peak RSS, game at the title", SpreadOf(gameMem), "MiB");

  // 2. Phases.
  std::map<std::string, std::vector<double>> phases;
  std::vector<std::string> order;
  std::vector<double> interactive, audio;
  for (int i = 0; i < runs; ++i) {
    Run child = Spawn({argv[0], "--phases", std::to_string(NowNs())}, {}, true);
    std::istringstream lines(child.output);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("phase ", 0) == 0) {
        auto bar = line.rfind('|');
        std::string name = line.substr(6, bar - 6);
        if (!phases.contains(name)) order.push_back(name);
        phases[name].push_back(std::atof(line.c_str() + bar + 1));
      } else if (line.rfind("title interactive yes ", 0) == 0) {
        interactive.push_back(std::atof(line.c_str() + 22));
      } else if (line.rfind("audio open done ", 0) == 0) {
        audio.push_back(std::atof(line.c_str() + 16));
      }
    }
  }
  std::printf("2. Where start-up goes (in-process, fresh process each run)\n");
  for (const auto& name : order) Print(name.c_str(), SpreadOf(phases[name]), "ms");
  Print("launch to interactive title", SpreadOf(interactive), "ms");
  Print("launch to audio open (background thread)", SpreadOf(audio), "ms");

  // 3. Shared libraries.
  const std::string data = FreshDataDir(runs);
  Run traced = Spawn(GameArgs("title.script", data, true), {"LD_DEBUG=files"}, true);
  std::filesystem::remove_all(data);
  std::printf("3. Shared libraries loaded from launch to the title and exit: %d\n", LibrariesLoaded(traced.output));

  // 4. Peak memory.
  std::vector<double> session;
  for (int i = 0; i < std::min(runs, 3); ++i) {
    const std::string dir = FreshDataDir(100 + i);
    Run s = Spawn(GameArgs("session.script", dir, true));
    std::filesystem::remove_all(dir);
    if (s.status != 0) std::printf("  session run %d: exit %d\n", i, s.status);
    session.push_back(s.peakMiB);
  }
  std::printf("4. Peak memory\n");
  Print("headless play session, no screenshot", SpreadOf(session), "MiB");
  if (!std::getenv("DISPLAY")) {
    std::printf("  (no display: the window figures are skipped)\n");
    return 0;
  }
  // The game's share: its peak beside a bare SDL + GL program at the same
  // window size, run by run.
  auto share = [runs](const std::string& what, const std::function<Run(int)>& game) {
    std::vector<double> windowed, quad, own;
    for (int i = 0; i < std::min(runs, 3); ++i) {
      Run w = game(i);
      Run q = Spawn({DOLLHOUSE_BARE_SDL, "quad", "540", "960", "2"});
      if (w.status != 0 || q.status != 0) std::printf("  window run %d: exit %d (game) %d (bare)\n", i, w.status, q.status);
      windowed.push_back(w.peakMiB), quad.push_back(q.peakMiB), own.push_back(w.peakMiB - q.peakMiB);
    }
    std::printf("  in a 540x960 window, %s\n", what.c_str());
    Print("game", SpreadOf(windowed), "MiB");
    Print("bare SDL + GL, one quad", SpreadOf(quad), "MiB");
    Print("game's own share", SpreadOf(own), "MiB");
  };
  share("the play session (the game binary, the same script)", [](int i) {
    const std::string dir = FreshDataDir(200 + i);
    Run s = Spawn(GameArgs("session.script", dir, false));
    std::filesystem::remove_all(dir);
    return s;
  });
  for (const char* screen : {"dressup", "room"})
    share(std::string(screen) + " (bench_idle: booted, driven there, left alone for 25 s)",
          [screen](int) { return Spawn({DOLLHOUSE_BENCH_IDLE, screen, "540x960", "2"}); });
  // In a window: the title drawn (its script waits for it) and the process
  // gone, beside bare SDL's first present in a window.
  std::vector<double> bareWindow, gameWindow, windowRatio;
  for (int i = 0; i < runs; ++i) {
    Run b = Spawn({DOLLHOUSE_BARE_SDL, "present"});
    const std::string data = FreshDataDir(300 + i);
    Run g = Spawn(GameArgs("title.script", data, false));
    std::filesystem::remove_all(data);
    if (b.status != 0 || g.status != 0) std::printf("  window run %d: exit %d (bare) %d (game)\n", i, b.status, g.status);
    bareWindow.push_back(b.ms), gameWindow.push_back(g.ms), windowRatio.push_back(g.ms / b.ms);
  }
  std::printf("5. In a window, whole process\n");
  Print("bare SDL: window + renderer + one frame", SpreadOf(bareWindow), "ms");
  Print("game: to the title drawn and exit", SpreadOf(gameWindow), "ms");
  Print("game / bare, run by run", SpreadOf(windowRatio), "x");
  return 0;
}
