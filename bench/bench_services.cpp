// Figures for the engine's services: store commits and reads, opening a
// bundle and finding its first sprite, and a 100 KB GET over loopback.
// The store commits with synchronous=NORMAL; the raw SQLite pair beside it
// shows what FULL (an fsync per set) would cost on this disk.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <zip.h>
#include <zstd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/bundle/Bundle.h"
#include "platform/core/Log.h"
#include "platform/http/Http.h"
#include "platform/store/Store.h"

namespace {

// A scratch folder under the system's temporary folder, removed afterwards.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-services-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
  }
  ~Scratch() { std::filesystem::remove_all(path_); }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("RoomSum" + std::to_string(i));
  return keys;
}

void BM_StoreSetInt(benchmark::State& state) {
  Scratch scratch;
  platform::Store store(scratch / "prefs.db");
  const auto keys = Keys(200);
  int i = 0;
  for (auto _ : state) {
    store.SetInt(keys[i % keys.size()], i);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreSetInt)->UseRealTime();

void BM_StoreGetInt(benchmark::State& state) {
  Scratch scratch;
  platform::Store store(scratch / "prefs.db");
  const auto keys = Keys(200);
  for (std::size_t k = 0; k < keys.size(); ++k) store.SetInt(keys[k], static_cast<int>(k));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[i++ % keys.size()]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreGetInt);

// The store's upsert on a bare connection, with synchronous set to the
// argument: 1 = NORMAL, 2 = FULL.
void BM_SqliteCommit(benchmark::State& state) {
  Scratch scratch;
  sqlite3* db = nullptr;
  sqlite3_open((scratch / "raw.db").c_str(), &db);
  const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") +
                            (state.range(0) == 2 ? "FULL" : "NORMAL") +
                            "; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                            " int_value INTEGER, text_value TEXT) WITHOUT ROWID;";
  sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs(key, kind, int_value) VALUES(?1, 0, ?2)"
                     " ON CONFLICT(key) DO UPDATE SET int_value=excluded.int_value",
                     -1, &upsert, nullptr);
  const auto keys = Keys(200);
  int i = 0;
  for (auto _ : state) {
    const std::string& key = keys[i % keys.size()];
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, i++);
    sqlite3_step(upsert);
    sqlite3_reset(upsert);
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(state.range(0) == 2 ? "FULL" : "NORMAL");
}
BENCHMARK(BM_SqliteCommit)->Arg(1)->Arg(2)->UseRealTime();

// A sheet like the pipeline's: one 2048x1024 zstd page (a pattern, so it
// compresses the way flat art does) and 400 sprites in the index.
std::string WriteSheet(const std::string& path) {
  const int width = 2048, height = 1024;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>((i / 4 / 97) * 37);
  std::string page(ZSTD_compressBound(rgba.size()), '\0');
  page.resize(ZSTD_compress(page.data(), page.size(), rgba.data(), rgba.size(), 17));
  nlohmann::json sprites = nlohmann::json::array();
  for (int i = 0; i < 400; ++i)
    sprites.push_back({{"name", std::to_string(10001 + i)}, {"page", 0}, {"x", (i % 20) * 100}, {"y", (i / 20) * 50},
                       {"w", 100}, {"h", 50}, {"originalWidth", 256}, {"originalHeight", 256}, {"offsetX", 10},
                       {"offsetY", 10}, {"pivotX", 0.5}, {"pivotY", 0.5}, {"border", {0, 0, 0, 0}}});
  const std::string index =
      nlohmann::json{{"pages", {{{"file", "pages/0.zst"}, {"width", width}, {"height", height}, {"format", "rgba-zstd"}}}},
                     {"sprites", sprites}}
          .dump();
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  zip_file_add(zip, "sprites.json", zip_source_buffer(zip, index.data(), index.size(), 0), 0);
  zip_file_add(zip, "pages/0.zst", zip_source_buffer(zip, page.data(), page.size(), 0), 0);
  zip_close(zip);
  return path;
}

void BM_BundleOpenAndFirstSprite(benchmark::State& state) {
  Scratch scratch;
  const std::string path = WriteSheet(scratch / "sheet.bytes");
  for (auto _ : state) {
    auto bundle = platform::Bundle::Open(path);
    benchmark::DoNotOptimize(bundle->FindSprite("10001"));
  }
}
BENCHMARK(BM_BundleOpenAndFirstSprite)->Unit(benchmark::kMicrosecond);

// What the first draw adds: reading and decoding the page.
void BM_BundlePageDecode(benchmark::State& state) {
  Scratch scratch;
  auto bundle = platform::Bundle::Open(WriteSheet(scratch / "sheet.bytes"));
  const platform::Sprite sprite = bundle->FindSprite("10001");
  for (auto _ : state) {
    platform::Pixels pixels;
    benchmark::DoNotOptimize(sprite.page->Decode(pixels));
  }
}
BENCHMARK(BM_BundlePageDecode)->Unit(benchmark::kMillisecond);

// Polled as the frame loop does, but without waiting for a frame. The
// client keeps its connection between requests, as the game's would.
void BM_HttpGet100KB(benchmark::State& state) {
  const std::string body(100 * 1024, 'x');
  httplib::Server server;
  // Not a compressible type, so all 100 KB cross the loopback.
  server.Get("/icons", [&body](const httplib::Request&, httplib::Response& response) {
    response.set_content(body, "application/octet-stream");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    state.SkipWithError("no loopback port");
    return;
  }
  std::thread listener([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
  {
    // Closed before the server stops, so no worker waits on its connection.
    platform::Http http;
    platform::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(port) + "/icons";
    for (auto _ : state) {
      bool done = false;
      http.Get(request, [&done](const platform::HttpResponse& response) {
        done = true;
        if (response.body.size() != 100 * 1024) platform::Log::Error("short body");
      });
      while (!done) http.Poll();
    }
  }
  server.stop();
  listener.join();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_HttpGet100KB)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_HttpPollIdle(benchmark::State& state) {
  platform::Http http;
  for (auto _ : state) http.Poll();
}
BENCHMARK(BM_HttpPollIdle);

}  // namespace

BENCHMARK_MAIN();
