// Rendering costs of a busy 1080x1920 screen: 1,000 tinted, scaled and
// rotated sprites from 4 atlas pages, 200 texts and a 300-cell grid under a
// mask. Reports the draw-list build on the counting back end (with draw
// calls and texture switches per frame), the whole frame on llvmpipe GL at
// several thread counts, the C++ allocations of a warm frame (must be 0) and
// the PNG encoding of a captured frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/render/CountingBackend.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/text/FontCache.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include "AllocationCounter.h"
#include "BenchScene.h"

using namespace platform;

namespace {

using bench::kFont;
using bench::Lcg;
using bench::MakePage;



struct BusyScreen {
  Scene scene{{1080, 1920}};
  std::unique_ptr<FontCache> fonts;
  std::shared_ptr<TexturePage> pages[4] = {MakePage(0), MakePage(1), MakePage(2), MakePage(3)};

  Sprite SpriteAt(int page, int cell) {
    Sprite s;
    s.page = pages[page];
    s.rect = {(cell % 8) * 128, (cell / 8 % 8) * 128, 128, 128};
    s.originalSize = {128, 128};
    return s;
  }

  BusyScreen() {
    if (std::filesystem::exists(kFont)) fonts = FontCache::Open(kFont);
    scene.SetFonts(fonts.get());
    Lcg rng;
    Node* canvas = scene.root().AddChild("Canvas");
    canvas->Add<ui::CanvasScaler>();
    for (int i = 0; i < 1000; ++i) {
      Node* n = canvas->AddChild("Sprite");
      n->rect().SetAnchoredPosition({rng.Range(-500, 500), rng.Range(-900, 900)});
      n->rect().SetSizeDelta({150, 150});
      n->rect().SetRotation(rng.Range(0, 360));
      float s = rng.Range(0.7f, 1.3f);
      n->rect().SetLocalScale(Vec2{s, s});
      auto& image = n->Add<ui::Image>();
      // Runs of 25 from one page, as screens built panel by panel come out.
      image.SetSprite(SpriteAt(i / 25 % 4, i));
      image.SetColor({rng.Range(0.5f, 1), rng.Range(0.5f, 1), rng.Range(0.5f, 1), rng.Range(0.6f, 1)});
    }
    for (int i = 0; i < 200; ++i) {
      Node* n = canvas->AddChild("Text");
      n->rect().SetAnchoredPosition({rng.Range(-350, 350), rng.Range(-900, 900)});
      n->rect().SetSizeDelta({360, 60});
      auto& text = n->Add<ui::Text>();
      text.SetText("Label " + std::to_string(i) + " 标签");
      text.SetFontSize(28 + i % 4 * 6);
      text.SetColor({1, rng.Range(0.6f, 1), rng.Range(0.3f, 1), 1});
    }
    // A scrolled grid: 6 columns of 150-unit cells, most of it outside the mask.
    Node* mask = canvas->AddChild("Grid");
    mask->rect().SetAnchoredPosition({0, -500});
    mask->rect().SetSizeDelta({1000, 800});
    mask->Add<RectMask>();
    Node* content = mask->AddChild("Content");
    content->rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    content->rect().SetPivot({0.5f, 1});
    content->rect().SetSizeDelta({960, 50 * 160});
    content->rect().SetAnchoredPosition({0, 240});
    for (int i = 0; i < 300; ++i) {
      Node* cell = content->AddChild("Cell");
      cell->rect().SetAnchors({0, 1}, {0, 1});
      cell->rect().SetPivot({0, 1});
      cell->rect().SetSizeDelta({150, 150});
      cell->rect().SetAnchoredPosition({(i % 6) * 160.f, -(i / 6) * 160.f});
      cell->Add<ui::Image>().SetSprite(SpriteAt(i % 4, i));
    }
  }
};

void BM_BuildDrawList(benchmark::State& state) {
  BusyScreen screen;
  CountingBackend backend;
  DrawListBuilder builder;
  DrawList list;
  builder.Build(screen.scene, backend, list);  // renders the texts once
  for (auto _ : state) {
    builder.Build(screen.scene, backend, list);
    backend.Submit(list);
    benchmark::DoNotOptimize(list.vertices.data());
  }
  state.counters["draw_calls"] = backend.stats().drawCalls;
  state.counters["texture_switches"] = backend.stats().textureSwitches;
  state.counters["vertices"] = backend.stats().vertices;
  if (!screen.fonts) state.SetLabel("no font: texts not drawn");
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_WarmFrameAllocations(benchmark::State& state) {
  BusyScreen screen;
  CountingBackend backend;
  DrawListBuilder builder;
  DrawList list;
  for (int i = 0; i < 3; ++i) builder.Build(screen.scene, backend, list);
  long frames = 0;
  long before = g_allocations.load();
  for (auto _ : state) {
    builder.Build(screen.scene, backend, list);
    backend.Submit(list);
    ++frames;
  }
  long allocations = g_allocations.load() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_WarmFrameAllocations)->Unit(benchmark::kMicrosecond);

// The GL path: draw the frame and wait for llvmpipe to finish it (reading
// one pixel back), at the thread count given.
void BM_FullFrameGl(benchmark::State& state) {
  setenv("LP_NUM_THREADS", std::to_string(state.range(0)).c_str(), 1);
  BusyScreen screen;
  auto renderer = Renderer::Create({.headless = true, .title = "bench", .windowSize = {1080, 1920}});
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  SDL_Renderer* sdl = SDL_GetRenderer(renderer->window());
  SDL_Rect one{0, 0, 1, 1};
  std::uint8_t pixel[4];
  renderer->PresentIfChanged(screen.scene, true);  // uploads the pages
  SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
  long before = g_allocations.load(), frames = 0;
  for (auto _ : state) {
    renderer->PresentIfChanged(screen.scene, true);
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);  // waits for the GL work
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
  state.SetLabel(renderer->driver() + ", LP_NUM_THREADS=" + std::to_string(state.range(0)));
}
BENCHMARK(BM_FullFrameGl)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole-screen capture: draw into the target and read all pixels back.
void BM_Capture(benchmark::State& state) {
  setenv("LP_NUM_THREADS", "4", 1);
  BusyScreen screen;
  auto renderer = Renderer::Create({.headless = true, .title = "bench", .windowSize = {1080, 1920}});
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  renderer->Capture(screen.scene);
  for (auto _ : state) benchmark::DoNotOptimize(renderer->Capture(screen.scene).rgba.data());
  state.SetLabel(renderer->driver() + ", LP_NUM_THREADS=4");
}
BENCHMARK(BM_Capture)->Unit(benchmark::kMillisecond)->UseRealTime();

const Pixels& CapturedFrame() {
  static Pixels frame = [] {
    BusyScreen screen;
    auto renderer = Renderer::Create({.headless = true, .title = "bench", .windowSize = {1080, 1920}});
    return renderer ? renderer->Capture(screen.scene) : Pixels{};
  }();
  return frame;
}

// What the game uses for photos.
void BM_EncodePng(benchmark::State& state) {
  const Pixels& frame = CapturedFrame();
  std::size_t size = 0;
  for (auto _ : state) size = EncodePng(frame).size();
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

// The encoder's own defaults against other levels, for comparison:
// range(0) = deflate level, range(1) = row filter (-1 picks per row).
void BM_EncodePngSettings(benchmark::State& state) {
  const Pixels& frame = CapturedFrame();
  stbi_write_png_compression_level = static_cast<int>(state.range(0));
  stbi_write_force_png_filter = static_cast<int>(state.range(1));
  int size = 0;
  for (auto _ : state) {
    unsigned char* png = stbi_write_png_to_mem(frame.rgba.data(), frame.width * 4, frame.width, frame.height, 4, &size);
    STBIW_FREE(png);
  }
  state.counters["bytes"] = size;
}
BENCHMARK(BM_EncodePngSettings)
    ->Args({8, -1})
    ->Args({1, -1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 4})
    ->Args({3, 4})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
