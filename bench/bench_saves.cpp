// Saving a doll and the room, with every write on the disk before it
// returns, beside the floor of that durability: for each of the two files,
// write a temporary, fsync it, rename it over the file and fsync its folder.
// Both run in the same process on the same disk, in turns, so their ratio
// holds on any machine; the goal is a save within 1.2x the floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/save/LocalDataManager.h"
#include "foundation/save/SaveRecordCodec.h"
#include "platform/core/Log.h"

namespace {

using foundation::LocalDataManager;
using foundation::LocalRoleData;
using foundation::LocalRoomData;

// A scratch folder under the system's temporary folder (a real disk, so
// fsync costs what it costs there), removed afterwards.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-saves-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
  }
  ~Scratch() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A dressed doll and a room of 60 items; `generation` changes a little of
// each, so every save replaces a file that differs.
LocalRoleData Doll(int generation) {
  LocalRoleData doll;
  doll.SaveNameID = 7;
  doll.NickName = "Doll 7";
  doll.HairColor = generation % 2 ? "aa3300" : "3300aa";
  for (int i = 0; i < 24; ++i) doll.roleData.push_back(20000 + i * 101 + generation % 2);
  return doll;
}

LocalRoomData Room(int generation) {
  LocalRoomData room;
  room.BGID = 11001 + generation % 2;
  for (int i = 0; i < 60; ++i)
    room.localRoomDataItems.push_back({{i}, float(i * 7 % 500), float(i * 13 % 900), foundation::RoomMoveType::Decorate,
                                       13001 + i, i % 10 == 0 ? "Hello!" : "", 1.0f, i % 3 == 0});
  return room;
}

bool DurableWrite(const std::string& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string path = folder + "/" + name, temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok && std::rename(temp.c_str(), path.c_str()) == 0;
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ok = dir >= 0 && ::fsync(dir) == 0 && ok;
  if (dir >= 0) ::close(dir);
  return ok;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration saves the doll and the room through the game's writer and
// writes the same bytes with the bare durable pattern, in turns, so a busy
// disk weighs on both alike. Reported: the median of each (microseconds) and
// their ratio.
void BM_SaveBesideFloor(benchmark::State& state) {
  Scratch game, floor;
  platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
  LocalDataManager::Reset();
  LocalDataManager& saves = LocalDataManager::Instance();
  saves.SetRoot(game.path());
  const std::string floorDolls = floor.path() + "/BodyDir";
  std::filesystem::create_directories(floorDolls);
  const std::vector<std::uint8_t> dollBytes[2] = {foundation::SaveRecordCodec::Encode(Doll(0)),
                                                  foundation::SaveRecordCodec::Encode(Doll(1))};
  const std::vector<std::uint8_t> roomBytes[2] = {foundation::SaveRecordCodec::Encode(Room(0)),
                                                  foundation::SaveRecordCodec::Encode(Room(1))};
  int generation = 0;
  saves.SaveData(Doll(generation), "BodyDir/BodySave_");
  saves.SaveData(Room(generation), "RoomSave_");
  std::vector<double> saveTimes, floorTimes;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    ++generation;
    // Which goes first alternates, so neither pays for the other's flushes.
    bool saved = true, written = true;
    auto game = [&] {
      const auto start = Clock::now();
      saved = saves.SaveData(Doll(generation), "BodyDir/BodySave_") && saves.SaveData(Room(generation), "RoomSave_");
      saveTimes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    };
    auto bare = [&] {
      const auto start = Clock::now();
      written = DurableWrite(floorDolls, "BodySave_7.data", dollBytes[generation % 2]) &&
                DurableWrite(floor.path(), "RoomSave_0.data", roomBytes[generation % 2]);
      floorTimes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    };
    if (generation % 2) {
      game();
      bare();
    } else {
      bare();
      game();
    }
    if (!saved || !written) state.SkipWithError("a write failed");
  }
  const double save = Median(saveTimes), bare = Median(floorTimes);
  state.counters["save_us"] = save;
  state.counters["floor_us"] = bare;
  state.counters["ratio"] = bare > 0 ? save / bare : 0;
  LocalDataManager::Reset();
}
BENCHMARK(BM_SaveBesideFloor)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(5);

}  // namespace

BENCHMARK_MAIN();
