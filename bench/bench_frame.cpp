// A whole frame of a busy 1080x1920 screen run by the engine: 1,000 tinted,
// scaled and rotated sprites from 4 atlas pages, 200 texts, a 300-cell grid
// scrolling inside a masked ScrollRect, 300 looping tweens on a tree of
// about 2,000 nodes and a few behaviours with Update.
//  - BM_EngineFrame: the engine's own CPU per frame (RunFrame on the manual
//    clock: updates, routines, tweens, layout; then the draw list on the
//    counting back end), with draw calls, texture switches, vertices and the
//    C++ allocations of a warm frame.
//  - BM_FullFrameGL: the same frame drawn by GL on llvmpipe, at 2 threads
//    and at one per core.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/CountingBackend.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontCache.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include "AllocationCounter.h"
#include "BenchScene.h"

using namespace platform;
using namespace platform::tween;

namespace {

using bench::kFont;
using bench::Lcg;
using bench::MakePage;
// Frames run before measuring: every tween started, texts rendered, layout done.
constexpr int kWarmFrames = 30;



// Turns a node a little every frame.
class Spinner : public Behaviour {
 public:
  float degreesPerFrame = 1.5f;
  void Update() override { node().rect().SetRotation(node().rect().rotation() + degreesPerFrame); }
};

// Cycles a graphic's tint every frame.
class Pulser : public Behaviour {
 public:
  ui::Graphic* graphic = nullptr;
  int frame = 0;
  void Update() override {
    float t = static_cast<float>(++frame % 120) / 120.f;
    graphic->SetColor({1, 0.6f + 0.4f * t, 1 - 0.5f * t, 1});
  }
};

// Keeps the grid gliding: drives the scroll view's velocity every frame and
// turns back near either end.
class ScrollDriver : public Behaviour {
 public:
  ui::ScrollRect* scroll = nullptr;
  float speed = 1800;
  float direction = 1;  // +1 moves the content up (towards the bottom rows)
  void Update() override {
    float y = scroll->verticalNormalizedPosition();
    if (y < 0.02f) direction = -1;
    if (y > 0.98f) direction = 1;
    scroll->SetVelocity({0, direction * speed});
  }
};

int CountNodes(const Node& node) {
  int n = 1;
  for (std::size_t i = 0; i < node.childCount(); ++i) n += CountNodes(*node.child(i));
  return n;
}

// The engine and everything on its screen. The font outlives the engine,
// whose scene measures texts with it until it is cleared.
struct FrameWorld {
  std::string dataDir;
  std::unique_ptr<FontCache> fonts;
  std::unique_ptr<Engine> engine;
  std::shared_ptr<TexturePage> pages[4] = {MakePage(0), MakePage(1), MakePage(2), MakePage(3)};
  std::vector<Node*> tweenable;
  Node* gridContent = nullptr;  // the scrolled content
  int nodes = 0;
  int behaviours = 0;

  Sprite SpriteAt(int page, int cell) {
    Sprite s;
    s.page = pages[page];
    s.rect = {(cell % 8) * 128, (cell / 8 % 8) * 128, 128, 128};
    s.originalSize = {128, 128};
    return s;
  }

  FrameWorld() {
    char folder[] = "/tmp/bench_frame_XXXXXX";
    if (mkdtemp(folder)) dataDir = folder;
    if (std::filesystem::exists(kFont)) fonts = FontCache::Open(kFont);
    EngineOptions options;
    options.headless = true;
    options.clock = Clock::Mode::Manual;
    options.dataDir = dataDir;
    options.contentDir = dataDir;
    options.lang = "en";
    engine = std::make_unique<Engine>(options);
    Scene& scene = engine->scene();
    scene.SetFonts(fonts.get());
    Build(scene);
    Tweens(engine->tweens());
    nodes = CountNodes(scene.root());
  }

  ~FrameWorld() {
    engine.reset();
    std::error_code ignored;
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ignored);
  }

  void Build(Scene& scene) {
    Lcg rng;
    Node* canvas = scene.root().AddChild("Canvas");
    canvas->Add<ui::CanvasScaler>();
    // 40 panels of 25 sprites, each run from one page, as screens built panel by panel come out.
    for (int p = 0; p < 40; ++p) {
      Node* panel = canvas->AddChild("Panel");
      panel->rect().SetAnchors({0, 0}, {1, 1});
      panel->rect().SetSizeDelta({0, 0});
      panel->Add<CanvasGroup>();
      tweenable.push_back(panel);
      for (int k = 0; k < 25; ++k) {
        int i = p * 25 + k;
        Node* n = panel->AddChild("Sprite");
        n->rect().SetAnchoredPosition({rng.Range(-500, 500), rng.Range(-900, 900)});
        n->rect().SetSizeDelta({150, 150});
        n->rect().SetRotation(rng.Range(0, 360));
        float s = rng.Range(0.7f, 1.3f);
        n->rect().SetLocalScale(Vec2{s, s});
        auto& image = n->Add<ui::Image>();
        image.SetSprite(SpriteAt(p % 4, i));
        image.SetColor({rng.Range(0.5f, 1), rng.Range(0.5f, 1), rng.Range(0.5f, 1), rng.Range(0.6f, 1)});
        tweenable.push_back(n);
        if (i % 100 == 7) {
          n->Add<Spinner>();
          ++behaviours;
        }
        if (i % 100 == 53) {
          n->Add<Pulser>().graphic = &image;
          ++behaviours;
        }
      }
    }
    // 200 texts, each in a row node, in 8 panels.
    for (int p = 0; p < 8; ++p) {
      Node* panel = canvas->AddChild("Labels");
      panel->rect().SetAnchors({0, 0}, {1, 1});
      panel->rect().SetSizeDelta({0, 0});
      panel->Add<CanvasGroup>();
      tweenable.push_back(panel);
      for (int k = 0; k < 25; ++k) {
        int i = p * 25 + k;
        Node* row = panel->AddChild("Row");
        row->rect().SetAnchoredPosition({rng.Range(-350, 350), rng.Range(-900, 900)});
        row->rect().SetSizeDelta({360, 60});
        tweenable.push_back(row);
        Node* n = row->AddChild("Text");
        n->rect().SetAnchors({0, 0}, {1, 1});
        n->rect().SetSizeDelta({0, 0});
        auto& text = n->Add<ui::Text>();
        text.SetText("Label " + std::to_string(i) + " 标签");
        text.SetFontSize(28 + i % 4 * 6);
        text.SetColor({1, rng.Range(0.6f, 1), rng.Range(0.3f, 1), 1});
        tweenable.push_back(n);
      }
    }
    // The grid: 6 columns of 150-unit cells in a masked scroll view, most of
    // it outside the mask.
    Node* view = canvas->AddChild("Scroll");
    view->rect().SetAnchoredPosition({0, -500});
    view->rect().SetSizeDelta({1000, 800});
    Node* viewport = view->AddChild("Viewport");
    viewport->rect().SetAnchors({0, 0}, {1, 1});
    viewport->rect().SetSizeDelta({0, 0});
    viewport->Add<RectMask>();
    Node* content = viewport->AddChild("Content");
    content->rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    content->rect().SetPivot({0.5f, 1});
    content->rect().SetSizeDelta({960, 0});
    auto& grid = content->Add<ui::GridLayoutGroup>();
    grid.cellSize = {150, 150};
    grid.spacing = {12, 10};
    grid.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 6;
    content->Add<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 300; ++i) {
      Node* cell = content->AddChild("Cell");
      cell->Add<ui::Image>().SetSprite(SpriteAt(i % 4, i));
      // An icon on each cell's frame, as shop and inventory cells have.
      Node* icon = cell->AddChild("Icon");
      icon->rect().SetSizeDelta({90, 90});
      icon->Add<ui::Image>().SetSprite(SpriteAt(i % 4, i + 1));
    }
    gridContent = content;
    auto& scroll = view->Add<ui::ScrollRect>();
    scroll.SetViewport(viewport);
    scroll.SetContent(content);
    view->Add<ScrollDriver>().scroll = &scroll;
    ++behaviours;
  }

  // 300 looping tweens of moves, scales, rotations, fades and colours, some
  // in sequences, on nodes anywhere outside the grid.
  void Tweens(TweenManager& tweens) {
    Lcg rng{777};
    for (int i = 0; i < 300; ++i) {
      Node& n = *tweenable[rng.Index(tweenable.size())];
      auto* graphic = n.Get<ui::Graphic>();
      switch (i % 10) {
        case 0: tweens.AnchorPosY(n, rng.Range(-800, 800), rng.Range(1, 2)).SetLoops(-1, LoopType::Yoyo); break;
        case 1: tweens.Scale(n, 1.2f, 0.7f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo); break;
        case 2: tweens.Rotate(n, 180, 2).SetEase(Ease::Linear).SetLoops(-1); break;
        case 3: tweens.Move(n, {rng.Range(100, 980), rng.Range(100, 1820)}, 3).SetLoops(-1, LoopType::Yoyo); break;
        case 4:
          if (graphic)
            tweens.Fade(*graphic, 0.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
          else if (auto* group = n.Get<CanvasGroup>())
            tweens.Fade(*group, 0.3f, 0.8f).SetLoops(-1, LoopType::Yoyo);
          else
            tweens.ScaleX(n, 0.8f, 0.6f).SetLoops(-1, LoopType::Yoyo);
          break;
        case 5:
          if (graphic)
            tweens.ColorTo(*graphic, {1, 0.3f, 0.3f, 1}, 1).SetLoops(-1, LoopType::Yoyo);
          else
            tweens.LocalMoveX(n, rng.Range(-300, 300), 1.2f).SetLoops(-1, LoopType::Yoyo);
          break;
        case 6: tweens.LocalMove(n, {rng.Range(-400, 400), rng.Range(-800, 800)}, 2.5f).SetLoops(-1, LoopType::Yoyo); break;
        case 7: tweens.ScaleY(n, 0.6f, 0.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo); break;
        case 8: {
          Sequence s = tweens.NewSequence();
          s.Append(tweens.AnchorPosX(n, rng.Range(-400, 400), 0.6f)).AppendInterval(0.5f).Append(tweens.Scale(n, 0.9f, 0.3f));
          s.SetLoops(-1, LoopType::Yoyo);
          break;
        }
        case 9: {
          Sequence s = tweens.NewSequence();
          for (int k = 0; k < 3; ++k) s.Append(tweens.Rotate(n, 20, 0.1f)).Append(tweens.Rotate(n, -20, 0.1f));
          s.Append(tweens.Rotate(n, 0, 0.1f)).AppendInterval(1).SetLoops(-1);
          break;
        }
      }
    }
  }
};

void AddWorldCounters(benchmark::State& state, const FrameWorld& world) {
  state.counters["nodes"] = world.nodes;
  state.counters["tweens"] = static_cast<double>(world.engine->tweens().activeCount());
  state.counters["behaviours"] = world.behaviours;
  if (!world.fonts) state.SetLabel("no font: texts not drawn");
}

using Steady = std::chrono::steady_clock;

void BM_EngineFrame(benchmark::State& state) {
  FrameWorld world;
  Engine& engine = *world.engine;
  CountingBackend backend;
  DrawListBuilder builder;
  DrawList list;
  for (int i = 0; i < kWarmFrames; ++i) {
    engine.RunFrame();
    builder.Build(engine.scene(), backend, list);
    backend.Submit(list);
  }
  // Averaged over the frames: fades and moves change the counts a little.
  double drawCalls = 0, switches = 0, vertices = 0, scrolled = 0;
  long frameAllocs = 0, listAllocs = 0;
  Steady::duration inFrame{}, inList{};
  for (auto _ : state) {
    float y0 = world.gridContent->rect().anchoredPosition().y;
    long a0 = g_allocations.load(std::memory_order_relaxed);
    Steady::time_point t0 = Steady::now();
    engine.RunFrame();
    Steady::time_point t1 = Steady::now();
    long a1 = g_allocations.load(std::memory_order_relaxed);
    builder.Build(engine.scene(), backend, list);
    backend.Submit(list);
    Steady::time_point t2 = Steady::now();
    long a2 = g_allocations.load(std::memory_order_relaxed);
    benchmark::DoNotOptimize(list.vertices.data());
    frameAllocs += a1 - a0;
    listAllocs += a2 - a1;
    inFrame += t1 - t0;
    inList += t2 - t1;
    drawCalls += backend.stats().drawCalls;
    switches += backend.stats().textureSwitches;
    vertices += backend.stats().vertices;
    scrolled += std::fabs(world.gridContent->rect().anchoredPosition().y - y0);
  }
  double frames = static_cast<double>(state.iterations());
  state.counters["draw_calls"] = drawCalls / frames;
  state.counters["texture_switches"] = switches / frames;
  state.counters["vertices"] = vertices / frames;
  state.counters["scrolled_px"] = scrolled / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(frameAllocs + listAllocs) / frames;
  state.counters["allocs_run_frame"] = static_cast<double>(frameAllocs) / frames;
  state.counters["allocs_draw_list"] = static_cast<double>(listAllocs) / frames;
  state.counters["run_frame_us"] = std::chrono::duration<double, std::micro>(inFrame).count() / frames;
  state.counters["draw_list_us"] = std::chrono::duration<double, std::micro>(inList).count() / frames;
  AddWorldCounters(state, world);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Threads of this process, to see llvmpipe's workers.
int ThreadCount() {
  std::error_code error;
  int n = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/task", error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error))
    ++n;
  return n;
}

// The engine's frame, then the draw on llvmpipe, waited for by reading one
// pixel back. llvmpipe reads LP_NUM_THREADS when the GL context is made, so
// it is set before the engine starts.
void BM_FullFrameGL(benchmark::State& state) {
  setenv("LP_NUM_THREADS", std::to_string(state.range(0)).c_str(), 1);
  FrameWorld world;
  Engine& engine = *world.engine;
  Renderer* renderer = engine.renderer();
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  SDL_Renderer* sdl = SDL_GetRenderer(renderer->window());
  SDL_Rect one{0, 0, 1, 1};
  std::uint8_t pixel[4];
  for (int i = 0; i < kWarmFrames; ++i) {  // uploads the pages and texts
    engine.RunFrame();
    renderer->PresentIfChanged(engine.scene(), true);
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);  // waits for the GL work
  }
  long before = g_allocations.load();
  for (auto _ : state) {
    engine.RunFrame();
    renderer->PresentIfChanged(engine.scene(), true);
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);  // waits for the GL work
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["process_threads"] = ThreadCount();
  AddWorldCounters(state, world);
  state.SetLabel(renderer->driver() + ", LP_NUM_THREADS=" + std::to_string(state.range(0)));
}
BENCHMARK(BM_FullFrameGL)
    ->Arg(2)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
