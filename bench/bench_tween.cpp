// Cost of one tween update with 300 tweens of every kind running on a scene
// of 2,000 nodes, and the heap allocations an update makes (should be 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"

#include "AllocationCounter.h"

namespace {

using namespace platform;
using namespace platform::tween;

// 2,000 nodes in 40 panels of 49 children; every child has a graphic.
struct World {
  // The scene is declared before the tweens, so it is destroyed after them and the nodes they
  // animate are still there while the manager goes. `nodes` only borrows pointers from the scene.
  Scene scene;
  TweenManager tweens;
  std::vector<Node*> nodes;
  int calls = 0;

  // Each panel adds itself and 49 items to the list: 40 * 50 = 2000 nodes.
  World() {
    for (int p = 0; p < 40; ++p) {
      Node* panel = scene.root().AddChild("Panel");
      panel->Add<CanvasGroup>();
      nodes.push_back(panel);
      for (int c = 0; c < 49; ++c) {
        Node* n = panel->AddChild("Item");
        n->Add<ui::Graphic>();
        nodes.push_back(n);
      }
    }
    // The fixed seed picks the same nodes on each run with the same standard library. Picks may
    // repeat, so one node can carry several tweens.
    std::mt19937 random(7);
    auto any = [&] { return nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(random)]; };
    for (int i = 0; i < 300; ++i) {
      Node& n = *any();
      // Each kind comes up 30 times in 300 rounds. Loops of -1 are set throughout, so that the
      // load does not thin out while it is measured.
      switch (i % 10) {
        case 0:
          tweens.AnchorPosY(n, 20, 1.5f).SetLoops(-1, LoopType::Yoyo);
          break;
        case 1:
          tweens.Scale(n, 1.2f, 0.7f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
          break;
        case 2:
          tweens.Rotate(n, 180, 2).SetEase(Ease::Linear).SetLoops(-1);
          break;
        case 3:
          tweens.Move(n, {300, 400}, 3).SetLoops(-1, LoopType::Yoyo);
          break;
        case 4:
          // Panels have a CanvasGroup and no Graphic, and items the reverse, so the branch taken
          // finds the component it dereferences.
          if (auto* g = n.Get<ui::Graphic>())
            tweens.Fade(*g, 0, 0.5f).SetLoops(-1, LoopType::Yoyo);
          else
            tweens.Fade(*n.Get<CanvasGroup>(), 0, 0.5f).SetLoops(-1, LoopType::Yoyo);
          break;
        case 5:
          // A panel has no Graphic to colour, so such a round adds nothing and the "tweens"
          // counter can end below 300.
          if (auto* g = n.Get<ui::Graphic>()) tweens.ColorTo(*g, {1, 0, 0, 1}, 1).SetLoops(-1, LoopType::Yoyo);
          break;
        case 6:
          tweens.ShakeScale(n, 1, 0.3f, 5, 90, true).SetLoops(-1);
          break;
        case 7:
          // The callback holds `this`, so a World has to stay where it was built.
          tweens.Value(0, 1, 0.25f, [this](float) { ++calls; }).SetLoops(-1).SetUnscaled();
          break;
        case 8: {
          Sequence s = tweens.NewSequence();
          s.Append(tweens.LocalMove(n, {112, 105}, 0.5f)).AppendInterval(1).AppendCallback([this] { ++calls; });
          s.SetLoops(-1);
          break;
        }
        case 9: {
          Sequence s = tweens.NewSequence();
          // Three there-and-back pairs and the final return make seven rotations of 0.1 s; with
          // the 2 s pause one loop lasts 2.7 s.
          for (int k = 0; k < 3; ++k) s.Append(tweens.Rotate(n, 30, 0.1f)).Append(tweens.Rotate(n, -30, 0.1f));
          s.Append(tweens.Rotate(n, 0, 0.1f)).AppendInterval(2).SetLoops(-1);
          break;
        }
      }
    }
    // Ten frames cover about 0.17 s and take the work of a tween's first update out of the
    // measured part.
    for (int f = 0; f < 10; ++f) tweens.Update(1 / 60.0f, 1 / 60.0f);  // every tween started
  }
};

void BM_TweenUpdate(benchmark::State& state) {
  World world;
  // Read after the world is built and warmed up, so its set-up allocations stay out of the count.
  long before = g_allocations.load();
  for (auto _ : state) {
    world.tweens.Update(1 / 60.0f, 1 / 60.0f);
    benchmark::ClobberMemory();
  }
  long made = g_allocations.load() - before;
  state.counters["tweens"] = double(world.tweens.activeCount());
  // An average: 500 allocations over 1000 iterations show as 0.5, so even an occasional one is
  // visible.
  state.counters["allocs_per_frame"] = double(made) / double(state.iterations());
}
BENCHMARK(BM_TweenUpdate);

}  // namespace

BENCHMARK_MAIN();
