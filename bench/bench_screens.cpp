// The game's real screens, built by the game from the real layouts and
// content in a fresh data folder: the dress-up screen with the whole
// catalogue, a room of 60 placed items of which 10 are dolls, and that room
// under the full-screen dress-up screen. Per frame: the engine's CPU
// (RunFrame on the manual clock, then the draw list on the counting back
// end), the overdraw (pixels drawn over screen pixels), draw calls and
// vertices.
#include <benchmark/benchmark.h>

#include <optional>

#include "AllocationCounter.h"
#include "GameBoot.h"
#include "foundation/panels/DressOpenType.h"
#include "platform/render/CountingBackend.h"
#include "platform/render/DrawListBuilder.h"

namespace {

enum Screen { kDressUp, kRoom, kRoomUnderDressUp };
const char* const kScreenNames[] = {"dress-up, whole catalogue", "room, 60 items and 10 dolls",
                                    "room under the dress-up screen"};

// One game per process (its managers are process-wide), walked from screen
// to screen in the order the benchmarks run; main ends it before the
// process-wide state of its services goes.
std::optional<bench::GameBoot> game;
bench::GameBoot& Game() {
  if (!game) game.emplace(false);
  return *game;
}

bool Open(Screen screen) {
  static int shown = -1;
  if (shown == screen) return true;
  bench::GameBoot& boot = Game();
  bool ok = false;
  if (screen == kDressUp && shown == -1) {
    ok = boot.ToDressUp();
  } else if (screen == kRoom && shown == kDressUp) {
    foundation::PanelController::Instance().Close("DressPanel");
    boot.Wait(0.5);
    ok = boot.ToRoom();
  } else if (screen == kRoomUnderDressUp && shown == kRoom) {
    // As the room's "new doll" cell does.
    foundation::PanelController::Instance().Open("DressPanel", {foundation::DressOpenType::Create, 0});
    boot.Wait(1.5);
    ok = boot.Has("DressPanel:Player");
  }
  shown = ok ? screen : -2;
  return ok;
}

void BM_ScreenFrame(benchmark::State& state) {
  const auto screen = Screen(state.range(0));
  if (!Open(screen)) {
    state.SkipWithError("the screen did not open");
    return;
  }
  platform::Engine& engine = *Game().engine;
  platform::CountingBackend backend;
  platform::DrawListBuilder builder;
  platform::DrawList list;
  for (int i = 0; i < 30; ++i) {
    engine.RunFrame();
    builder.Build(engine.scene(), backend, list);
  }
  long before = g_allocations.load();
  for (auto _ : state) {
    engine.RunFrame();
    builder.Build(engine.scene(), backend, list);
    backend.Submit(list);
  }
  const auto& stats = backend.stats();
  state.counters["overdraw"] = stats.overdraw();
  state.counters["Mpx_drawn"] = stats.pixels / 1e6;
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["vertices"] = stats.vertices;
  state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / double(state.iterations());
  state.SetLabel(kScreenNames[screen]);
}
BENCHMARK(BM_ScreenFrame)->Arg(kDressUp)->Arg(kRoom)->Arg(kRoomUnderDressUp)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  game.reset();
  benchmark::Shutdown();
  return 0;
}
