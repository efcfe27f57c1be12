// How fast an atlas page loads in each stored form: PNG decoded by
// SDL_image against raw RGBA compressed with zstd (at a few levels, 17
// being the pipeline's). The content pipeline stores pages in the form
// that wins; sizes are reported as counters so the disk cost is visible
// next to the time. The "Content" pair does the same for the largest page
// of the built content folder, when there is one.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <zip.h>
#include <nlohmann/json.hpp>
#include <zstd.h>

#include <filesystem>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Pixels are R, G, B, A bytes in rows without padding, so rgba holds width * height * 4 bytes; an
// empty rgba means no page.
struct Page {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// An atlas-like page: flat-shaded, anti-aliased shapes with soft gradients
// and outlines on a transparent background, packed edge to edge like
// trimmed sprites, about a third of the page left empty.
Page MakePage(int size) {
  Page page{size, size, std::vector<std::uint8_t>(size_t(size) * size * 4, 0)};
  // The fixed seed makes separate calls with the same size give the same pixels, so the PNG and
  // zstd benchmarks compare equal pages.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0, 1);
  const int cell = 96;
  // Only whole cells are drawn: a 256 page gets 2 by 2 cells and keeps a transparent strip of 256
  // - 192 = 64 pixels at the right and bottom.
  for (int cy = 0; cy + cell <= size; cy += cell)
    for (int cx = 0; cx + cell <= size; cx += cell) {
      if (unit(rng) < 0.3f) continue;
      // The radius runs from 0.3 * 96 = 28.8 to just under 0.48 * 96 = 46.1, below half a cell, so
      // a shape never reaches into its neighbour.
      const float r = cell * (0.3f + 0.18f * unit(rng)), ox = cx + cell / 2.f, oy = cy + cell / 2.f;
      const std::uint8_t base[3] = {std::uint8_t(80 + 175 * unit(rng)), std::uint8_t(80 + 175 * unit(rng)),
                                    std::uint8_t(80 + 175 * unit(rng))};
      for (int y = cy; y < cy + cell; ++y)
        for (int x = cx; x < cx + cell; ++x) {
          // Distance is taken from the pixel's centre, and the factor 1.2 on y flattens the disc
          // into an ellipse.
          const float d = std::hypot(x + 0.5f - ox, (y + 0.5f - oy) * 1.2f);
          // Gives a one-unit soft edge: with r = 40, d = 39.4 yields 0.6, d = 39 or less is opaque
          // and d = 40 or more is skipped.
          const float alpha = std::clamp(r - d, 0.f, 1.f);
          if (alpha <= 0) continue;
          const bool outline = d > r - 3;
          // Falls from 1 in the cell's top row to about 0.65 in its bottom row, which makes the
          // vertical gradient.
          const float shade = 1.f - 0.35f * (y - cy) / float(cell);
          std::uint8_t* p = &page.rgba[(size_t(y) * size + x) * 4];
          for (int c = 0; c < 3; ++c) p[c] = outline ? std::uint8_t(base[c] / 3) : std::uint8_t(base[c] * shade);
          p[3] = std::uint8_t(255 * alpha);
        }
    }
  return page;
}

std::vector<std::uint8_t> EncodePng(const Page& page) {
  // The surface borrows the page's pixels instead of copying them, so the page must outlive it.
  // ABGR8888 names the packed order, which on a little-endian machine is R, G, B, A in memory.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(page.rgba.data()), page.width,
                                                            page.height, 32, page.width * 4, SDL_PIXELFORMAT_ABGR8888);
  // SDL_RWFromMem cannot grow its buffer, so it starts at the raw size plus 4096 bytes and is cut
  // to what was written. The 0 passed to IMG_SavePNG_RW keeps the stream open for SDL_RWtell.
  std::vector<std::uint8_t> bytes(page.rgba.size() + 4096);
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
  IMG_SavePNG_RW(surface, out, 0);
  bytes.resize(size_t(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return bytes;
}

std::vector<std::uint8_t> EncodeZstd(const Page& page, int level) {
  // ZSTD_compressBound is the worst-case output size, so the compression cannot run out of room.
  std::vector<std::uint8_t> bytes(ZSTD_compressBound(page.rgba.size()));
  bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), page.rgba.data(), page.rgba.size(), level));
  return bytes;
}

// Returns the unpacked entry, or an empty string when it is missing, cannot be opened or comes up
// short. The zip must be open.
std::string ReadEntry(zip_t* zip, const char* name) {
  zip_stat_t st;
  if (zip_stat(zip, name, 0, &st) != 0) return {};
  std::string bytes(st.size, '\0');
  zip_file_t* file = zip_fopen(zip, name, 0);
  if (!file) return {};
  const bool read = zip_fread(file, bytes.data(), st.size) == zip_int64_t(st.size);
  zip_fclose(file);
  return read ? bytes : std::string();
}

// The largest rgba-zstd page of any bundle in the content folder, decoded;
// empty when there is none.
Page LargestContentPage() {
  std::filesystem::path bestBundle;
  std::string bestFile;
  Page best;
  std::error_code ec;
  for (const char* folder : {"item", "thumb"})
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DOLLHOUSE_CONTENT_DIR) / folder, ec)) {
      zip_t* zip = zip_open(entry.path().c_str(), ZIP_RDONLY, nullptr);
      if (!zip) continue;
      // With exceptions off, a missing or malformed sprites.json gives a discarded value, which
      // fails the is_object test below and skips the bundle.
      const nlohmann::json index = nlohmann::json::parse(ReadEntry(zip, "sprites.json"), nullptr, false);
      zip_close(zip);
      if (!index.is_object() || !index.contains("pages")) continue;
      // Only the sizes are compared here, and just the winner is unpacked afterwards. On equal
      // areas the first page found stays.
      for (const auto& page : index["pages"])
        if (page.value("format", "") == "rgba-zstd" &&
            page.value("width", 0) * page.value("height", 0) > best.width * best.height) {
          best.width = page.value("width", 0);
          best.height = page.value("height", 0);
          bestBundle = entry.path();
          bestFile = page.value("file", "");
        }
    }
  if (bestBundle.empty()) return {};
  zip_t* zip = zip_open(bestBundle.c_str(), ZIP_RDONLY, nullptr);
  const std::string packed = zip ? ReadEntry(zip, bestFile.c_str()) : std::string();
  if (zip) zip_close(zip);
  best.rgba.resize(size_t(best.width) * best.height * 4);
  // A zstd error code is a huge size_t, so this one comparison catches both a failed and a short
  // decompression.
  if (ZSTD_decompress(best.rgba.data(), best.rgba.size(), packed.data(), packed.size()) != best.rgba.size()) return {};
  return best;
}

// Encoding happens before the loop; the timing covers the decode and the allocation and release of
// its surface. The 1 passed to IMG_Load_RW closes the stream on each pass.
void DecodePng(benchmark::State& state, const Page& page) {
  const std::vector<std::uint8_t> png = EncodePng(page);
  for (auto _ : state) {
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
    benchmark::DoNotOptimize(s->pixels);
    SDL_FreeSurface(s);
  }
  state.counters["bytes"] = double(png.size());
}

void DecodeZstd(benchmark::State& state, const Page& page, int level) {
  const std::vector<std::uint8_t> packed = EncodeZstd(page, level);
  std::vector<std::uint8_t> out(page.rgba.size());
  for (auto _ : state) {
    // ZSTD_compress records the unpacked size in the frame header. It equals out's size, so the
    // resize allocates nothing.
    const size_t size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    out.resize(size);
    benchmark::DoNotOptimize(ZSTD_decompress(out.data(), out.size(), packed.data(), packed.size()));
  }
  state.counters["bytes"] = double(packed.size());
}

void BM_DecodePng(benchmark::State& state) { DecodePng(state, MakePage(int(state.range(0)))); }
void BM_DecodeZstd(benchmark::State& state) { DecodeZstd(state, MakePage(int(state.range(0))), int(state.range(1))); }

void BM_DecodeContentPagePng(benchmark::State& state) {
  // The library may call this function several times while it settles the iteration count; the
  // static keeps the folder scan to one.
  static const Page page = LargestContentPage();
  if (page.rgba.empty()) return state.SkipWithError("no rgba-zstd page in " DOLLHOUSE_CONTENT_DIR);
  state.SetLabel(std::to_string(page.width) + "x" + std::to_string(page.height));
  DecodePng(state, page);
}
void BM_DecodeContentPageZstd(benchmark::State& state) {
  static const Page page = LargestContentPage();
  if (page.rgba.empty()) return state.SkipWithError("no rgba-zstd page in " DOLLHOUSE_CONTENT_DIR);
  state.SetLabel(std::to_string(page.width) + "x" + std::to_string(page.height));
  // The page is packed again here, so the bytes counter is for this encoding and not the size of
  // the stored file.
  DecodeZstd(state, page, 17);
}

}  // namespace

BENCHMARK(BM_DecodePng)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeZstd)
    ->ArgsProduct({{256, 1024, 2048}, {3, 17, 19}})
    ->ArgNames({"size", "level"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeContentPagePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeContentPageZstd)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // No SDL subsystem is needed, since decoding works on surfaces in memory and opens no window.
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  IMG_Quit();
  SDL_Quit();
  return 0;
}
