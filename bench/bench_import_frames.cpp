// Frames while an import runs in the game: a 1,000-doll backup offered as a
// dropped file would be, "Yes" pressed, and every frame until the game has
// started again, once into a fresh game and once over 1,000 dolls. Reports
// the longest frame and the whole wait; the import itself runs on a worker,
// so no frame should take long.
//   bench_import_frames [dolls]
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "GameBoot.h"
#include "foundation/backup/BackupActions.h"
#include "foundation/panels/PanelController.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Frames {
  int count = 0;
  double longestMs = 0, totalMs = 0;
};

// Runs a frame every 16 ms until `done` holds, timing each; gives up after
// a minute.
constexpr double kGiveUpMs = 60000;
template <typename Done>
Frames RunUntil(bench::GameBoot& game, Done done) {
  Frames out;
  const auto begin = Clock::now();
  while (!done() && std::chrono::duration<double, std::milli>(Clock::now() - begin).count() < kGiveUpMs) {
    const auto start = Clock::now();
    game.engine->RunFrame();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    out.longestMs = std::max(out.longestMs, ms);
    out.totalMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    ++out.count;
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  return out;
}

bool Measure(const char* label, int dolls, bool replace, const std::string& backup) {
  // The real clock: on the manual one the game waits for the work within
  // the frame, so that scripted runs repeat exactly.
  bench::GameBoot game(true);
  if (!game.ToDressUp() || (replace && !bench::GameBoot::SaveDolls(dolls))) {
    std::fprintf(stderr, "%s: could not reach the dress-up screen\n", label);
    return false;
  }
  // The restart builds a new game, panels and all: asked anew each time.
  auto panel = [](const char* name) { return foundation::PanelController::Instance().Find(name) != nullptr; };
  // What the drop handler and the tap run counts as a frame of its own.
  auto timed = [](auto work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  const double drop = timed([&] { foundation::BackupActions::OfferImport(*game.engine, backup); });
  Frames offer = RunUntil(game, [&] { return game.Has("ImportPanel:bg/Yes"); });
  offer.longestMs = std::max(offer.longestMs, drop);
  if (!game.Has("ImportPanel:bg/Yes")) {
    std::fprintf(stderr, "%s: the import question did not open\n", label);
    return false;
  }
  const double tap = timed([&] { game.driver->Tap("ImportPanel:bg/Yes"); });
  // The import ends in a new game, which says how it went in a toast.
  Frames import = RunUntil(game, [&] { return panel("Toast") && !panel("LoadingPanel"); });
  import.longestMs = std::max(import.longestMs, tap);
  std::printf("%-28s read: %5d frames, longest %6.1f ms, %7.0f ms in all | import: %5d frames, longest %6.1f ms, %7.0f ms in all\n",
              label, offer.count, offer.longestMs, offer.totalMs, import.count, import.longestMs, import.totalMs);
  const bool ended = panel("Toast");
  if (!ended)
    std::fprintf(stderr, "%s: the import did not end\n", label);
  return ended;
}

// Each game runs in a process of its own: the game's singletons hold one
// game per process.
template <typename Work>
bool InChild(Work work) {
  std::fflush(stdout);
  const pid_t child = ::fork();
  if (child == 0) {
    const bool ok = work();
    std::fflush(stdout);
    std::_Exit(ok ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  if (WIFSIGNALED(status)) std::fprintf(stderr, "a measuring process died of signal %d\n", WTERMSIG(status));
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int dolls = argc > 1 ? std::atoi(argv[1]) : 1000;
  if (argc > 3) return Measure(argv[2], dolls, std::string(argv[2]) == "over", argv[3]) ? 0 : 1;
  const std::string backup =
      (std::filesystem::temp_directory_path() / ("dollhouse-import-bench-" + std::to_string(::getpid()) + ".zip")).string();
  const bool made = InChild([&] {
    bench::GameBoot maker(false);  // making the file needs no window
    std::string error;
    const bool ok = maker.ToDressUp() && bench::GameBoot::SaveDolls(dolls) &&
                    foundation::BackupActions::Export(maker.engine->paths().persistentData, maker.engine->store(), backup, error);
    if (!ok) std::fprintf(stderr, "could not make the backup: %s\n", error.c_str());
    return ok;
  });
  const std::string into = std::to_string(dolls) + " dolls into a fresh game";
  const std::string over = std::to_string(dolls) + " dolls over as many";
  const bool ok = made && InChild([&] { return Measure(into.c_str(), dolls, false, backup); }) &&
                  InChild([&] { return Measure(over.c_str(), dolls, true, backup); });
  if (!std::getenv("KEEP")) std::filesystem::remove(backup);
  if (!ok) std::fprintf(stderr, "the import did not finish\n");
  return ok ? 0 : 1;
}
