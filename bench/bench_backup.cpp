// The safety net's costs: the memory a full undo history holds on the
// busiest room, and the time to export and to import 30 dolls and a full
// room (the import includes reading and checking the file and the
// automatic export made before it).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "foundation/backup/BackupActions.h"
#include "foundation/backup/BackupArchive.h"
#include "foundation/history/UndoHistory.h"
#include "foundation/save/LocalDataManager.h"
#include "foundation/save/LocalRoomData.h"
#include "platform/store/Store.h"

namespace {

namespace fs = std::filesystem;
using foundation::LocalRoomData;
using foundation::LocalRoomDataItem;

// Every placeable catalogue item at its limit of 5 copies (53 items) and
// 30 dolls at theirs; a tenth are bubbles with a sentence in them.
constexpr int kCatalogueItems = 53, kDolls = 30, kCopies = 5;

// Adds 53 * 5 = 265 catalogue placements, then 30 * 5 = 150 dolls, 415 items in all. Nothing in it
// is random, so the undo, export and import benchmarks work on equal rooms.
LocalRoomData BusiestRoom() {
  LocalRoomData room;
  room.BGID = 11002;
  int n = 0;
  // Dolls are referred to by SaveNameID and the other types by ID, so the type decides which field
  // receives id.
  auto add = [&](foundation::RoomMoveType type, int id) {
    LocalRoomDataItem item;
    item.type = type;
    (type == foundation::RoomMoveType::Body ? item.SaveNameID : item.ID) = id;
    // n lays the items out 40 to a row: the last one, n = 414, lands at x = 14 * 20 = 280, y = 10
    // * 30 = 300.
    item.posX = float(n % 40 * 20);
    item.posY = float(n / 40 * 30);
    item.scale = 1;
    if (type == foundation::RoomMoveType::Chat) item.Text = "Hello, this is my room and these are my friends!";
    room.localRoomDataItems.push_back(std::move(item));
    ++n;
  };
  for (int i = 0; i < kCatalogueItems; ++i)
    for (int c = 0; c < kCopies; ++c)
      add(i % 10 == 0 ? foundation::RoomMoveType::Chat : foundation::RoomMoveType::Decorate, 13001 + i);
  for (int d = 1; d <= kDolls; ++d)
    for (int c = 0; c < kCopies; ++c) add(foundation::RoomMoveType::Body, d);
  return room;
}

void BM_UndoHistoryOnTheBusiestRoom(benchmark::State& state) {
  const LocalRoomData room = BusiestRoom();
  std::size_t held = 0;
  for (auto _ : state) {
    // The baseline is read outside the inner scope, whose end frees history and step, so one
    // iteration's history does not count in the next one's baseline.
    const std::size_t before = mallinfo2().uordblks;
    {
      foundation::UndoHistory<LocalRoomData> history;
      history.Reset(room);
      LocalRoomData step = room;
      for (std::size_t i = 0; i < foundation::UndoHistory<LocalRoomData>::kMaxSteps; ++i) {
        // The modulo keeps the index in range whatever kMaxSteps is. Drags add up in step, so a
        // recorded state differs from the one before by one item's position, while room stays
        // unchanged for the next iteration.
        step.localRoomDataItems[i % step.localRoomDataItems.size()].posX += 7;  // one drag per step
        history.Record(step);
      }
      // Must be read while history is still alive; the counters show the last iteration's value.
      held = mallinfo2().uordblks - before;
      benchmark::DoNotOptimize(history);
    }
  }
  state.counters["items"] = double(room.localRoomDataItems.size());
  state.counters["history_bytes"] = double(held);
  state.counters["history_MiB"] = double(held) / (1024.0 * 1024.0);
}
BENCHMARK(BM_UndoHistoryOnTheBusiestRoom)->Unit(benchmark::kMillisecond);

// A data folder with 30 dolls, the busiest room and some stored progress.
struct Player {
  std::string root;
  std::unique_ptr<platform::Store> store;
  // The folder has to exist before the Store opens prefs.db in it. SetRoot acts on a shared
  // instance, so the Player built last decides where saves go.
  explicit Player(std::string folder) : root(std::move(folder)) {
    fs::create_directories(root);
    store = std::make_unique<platform::Store>(root + "/prefs.db");
    auto& saves = foundation::LocalDataManager::Instance();
    saves.SetRoot(root);
    // Numbers 1 to 30 match the dolls that BusiestRoom places.
    for (int d = 1; d <= kDolls; ++d) {
      foundation::LocalRoleData doll;
      doll.SaveNameID = d;
      doll.BodyColor = 1;
      doll.HairColor = "8A5A3C";
      doll.NickName = "Doll " + std::to_string(d);
      doll.roleData = {20102, 20201, 20301, 20401, 20501, 20601, 20701, 21001, 21301, 21501};
      saves.SaveData(doll, "BodyDir/BodySave_");
    }
    saves.SaveData(BusiestRoom(), "RoomSave_");
    for (int i = 0; i < 200; ++i) store->SetInt("RoomSum" + std::to_string(13001 + i), i % 6);
    store->SetString("ShopADSSuit", "101,102,103,104");
  }
};

// Clears the path but does not create it; Player's create_directories makes it along with its own
// subfolder. The process id keeps simultaneous runs apart.
std::string Scratch(const char* name) {
  const std::string path = (fs::temp_directory_path() / ("dollhouse-bench-" + std::to_string(getpid()) + name)).string();
  fs::remove_all(path);
  return path;
}

void BM_ExportThirtyDollsAndAFullRoom(benchmark::State& state) {
  const std::string base = Scratch("-export");
  Player player(base + "/data");
  const std::string zip = base + "/backup.zip";
  std::string error;
  for (auto _ : state)
    if (!foundation::BackupActions::Export(player.root, *player.store, zip, error)) state.SkipWithError(error.c_str());
  state.counters["zip_bytes"] = double(fs::file_size(zip));
  fs::remove_all(base);
}
BENCHMARK(BM_ExportThirtyDollsAndAFullRoom)->Unit(benchmark::kMillisecond);

void BM_ImportThirtyDollsAndAFullRoom(benchmark::State& state) {
  const std::string base = Scratch("-import");
  setenv("HOME", base.c_str(), 1);  // the automatic export goes to its documents folder
  setenv("XDG_CONFIG_HOME", (base + "/.config").c_str(), 1);
  std::string error;
  {
    // Scoped so that source's store is destroyed before target is built and moves the shared save
    // root to its own folder.
    Player source(base + "/source");
    foundation::BackupActions::Export(source.root, *source.store, base + "/backup.zip", error);
  }
  Player target(base + "/target");
  for (auto _ : state) {
    auto contents = foundation::BackupArchive::Read(base + "/backup.zip", error);
    if (!contents || !foundation::BackupActions::Import(target.root, *target.store, *contents, error))
      state.SkipWithError(error.c_str());
    // Removes the automatic export outside the timing, so the exports do not pile up from one
    // iteration to the next.
    state.PauseTiming();
    fs::remove_all(base + "/Documents");
    state.ResumeTiming();
  }
  fs::remove_all(base);
}
BENCHMARK(BM_ImportThirtyDollsAndAFullRoom)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
