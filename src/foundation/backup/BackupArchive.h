#pragma once
// Everything the player made, as one zip: "manifest.json" (format version,
// game version, date, counts), "store.json" (the stored progress: gold,
// unlocks, counters, typed), "room/RoomSave_0.data" and
// "dolls/BodySave_<n>.data" (the save files byte for byte). Reading checks
// the whole file before anything is used: only those names, sizes capped,
// each doll and the room decoded by the save reader, store values typed and
// within range, and a manifest of a known version that matches the rest.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace foundation {

struct BackupContents {
  std::string gameVersion;
  std::string date;
  // Save file bytes by doll number.
  std::map<int, std::vector<std::uint8_t>> dolls;
  std::optional<std::vector<std::uint8_t>> room;
  platform::Store::Values store;
  // Placed items in the room (shown before an import).
  int roomItems = 0;
};

class BackupArchive {
 public:
  static constexpr int kFormat = 1;
  static constexpr std::size_t kMaxDolls = 5000;
  static constexpr std::size_t kMaxStoreKeys = 100000;
  static constexpr std::size_t kMaxKeyBytes = 256;
  static constexpr std::size_t kMaxTextBytes = 64 * 1024;
  static constexpr std::uint64_t kMaxSaveBytes = 4 * 1024 * 1024;
  static constexpr std::uint64_t kMaxStoreBytes = 16 * 1024 * 1024;
  static constexpr std::uint64_t kMaxTotalBytes = 64 * 1024 * 1024;

  // The dolls and room under the persistent-data folder `root` and every
  // stored value. A save that no longer reads is left out (logged), so the
  // export stays importable.
  static BackupContents Collect(const std::string& root, const platform::Store& store, std::string date);
  static bool Write(const std::string& path, const BackupContents& contents, std::string& error);
  // Nothing, with `error` naming the problem, when any part is refused.
  static std::optional<BackupContents> Read(const std::string& path, std::string& error);

  // The store values as JSON ({"ints":{..},"strings":{..}}) and back, with
  // the checks above; also the import journal's form.
  static std::string StoreJson(const platform::Store::Values& values);
  static std::optional<platform::Store::Values> ParseStoreJson(std::string_view text, std::string& error);
};

}  // namespace foundation
