/*
 * Turns the player's saves and stored values into a zip and back. Collect gathers bytes from disk,
 * keeping just the saves that decode, and Write lays them out as entries beside a manifest. Read
 * goes the other way: ZipFile filters names and sizes, each entry is decoded or parsed according
 * to its name, and the manifest is compared last. The first problem ends Read with a message in
 * error and no contents. The functions share no state; everything travels in BackupContents, with
 * saves kept as raw bytes.
 */
#include "foundation/backup/BackupArchive.h"

#include <cassert>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "foundation/Version.h"
#include "foundation/backup/ZipFile.h"
#include "foundation/save/DollFile.h"
#include "foundation/save/LocalDataManager.h"
#include "foundation/save/SaveBackup.h"
#include "foundation/save/SaveRecordCodec.h"
#include "foundation/store/ConstClass.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace foundation {

namespace {

// Write uses these entry names and NameProblem accepts them, so changing one makes existing
// backups unreadable.
constexpr std::string_view kManifest = "manifest.json";
constexpr std::string_view kStore = "store.json";
constexpr std::string_view kRoom = "room/RoomSave_0.data";
constexpr std::string_view kDollsFolder = "dolls/";
constexpr const char* kRoomFile = "RoomSave_0.data";

// Empty when the name may be in a backup, else a phrase saying why not; ZipFile::Read takes this
// as its NameCheck.
std::string NameProblem(std::string_view name) {
  if (name.empty()) return "an empty name";
  if (name.front() == '/' || name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos)
    return "an absolute or foreign path";
  // Walks the parts between slashes: "dolls/../x" gives "dolls", then "..", and is refused, while
  // "a..b" gets past this loop because a whole part must match. The last part ends at the name's
  // size, so the next start lies beyond it and the loop stops.
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    if (name.substr(start, end - start) == "..") return "a \"..\" in its path";
    start = end + 1;
  }
  // A zip may hold entries for the folders themselves; they pass here and ZipFile::Read leaves
  // them out of its result.
  if (name == kManifest || name == kStore || name == kRoom || name == "room/" || name == kDollsFolder) return {};
  if (name.starts_with(kDollsFolder) && DollFile::Parse(name.substr(kDollsFolder.size()))) return {};
  return "not part of a backup";
}

// Stored numbers a backup may carry: counts and amounts are never negative,
// and the doll counter stays among the doll numbers, so adding to any of
// them later cannot overflow into a negative number.
struct SaneRange {
  const char* key;
  int low, high;
};
constexpr int kIntMax = std::numeric_limits<int>::max();
// Keys not listed here are held only to the range of int, so a new stored count that must not go
// negative needs a row of its own.
constexpr SaneRange kSaneRanges[] = {
    {ConstClass::BodySaveSum, 0, LocalDataManager::kMaxDollNumber},
    {ConstClass::WishGold, 0, kIntMax},
    {ConstClass::Gold, 0, kIntMax},
    {ConstClass::Energy, 0, kIntMax},
    {ConstClass::Power, 0, kIntMax},
    {ConstClass::TurnSum, 0, kIntMax},
    {ConstClass::TurnRateSum, 0, kIntMax},
    {ConstClass::MaxTurnRateSum, 0, kIntMax},
    {ConstClass::WishFreeNum, 0, kIntMax},
    {ConstClass::WishAdsNum, 0, kIntMax},
    {ConstClass::TurnFreeNum, 0, kIntMax},
    {ConstClass::TaskUnclaimedSum, 0, kIntMax},
    {ConstClass::SuitUnlockNum, 0, kIntMax},
};

// Empty when the value is sane for its key (or the key has no range).
std::string RangeProblem(std::string_view key, std::int64_t value) {
  for (const SaneRange& range : kSaneRanges)
    if (key == range.key && (value < range.low || value > range.high))
      return "store.json: \"" + std::string(key) + "\" is " + std::to_string(value) + ", outside " +
             std::to_string(range.low) + " to " + std::to_string(range.high);
  return {};
}

std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The file's bytes when they read as a record; else its backup's, else none.
template <class Decode>
std::optional<std::vector<std::uint8_t>> GoodSave(const std::string& path, Decode decode) {
  // A missing file moves on to the backup silently; one that is there but does not decode is
  // logged first. The result is the raw bytes, so decoding serves only as a test.
  for (const std::string& candidate : {path, SaveBackup::PathFor(path)}) {
    auto bytes = platform::ReadWholeFile(candidate, platform::Links::Refuse);
    std::string error;
    if (bytes && decode(*bytes, error)) return bytes;
    if (bytes) platform::Log::Warn("Export: " + candidate + " left out: " + error);
  }
  return std::nullopt;
}

}  // namespace

BackupContents BackupArchive::Collect(const std::string& root, const platform::Store& store, std::string date) {
  BackupContents contents;
  contents.gameVersion = VersionText();
  contents.date = std::move(date);
  std::error_code ec;
  const std::string folder = root + "/" + std::string(DollFile::kFolder);
  // The error_code forms do not throw: a missing folder sets ec and the loop body never runs, so
  // the backup simply has no dolls. An error while stepping also ends the listing, keeping the
  // dolls found so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    auto number = DollFile::Parse(it->path().filename().string());
    if (!number) continue;
    if (auto bytes = GoodSave(it->path().string(), SaveRecordCodec::DecodeRole)) contents.dolls[*number] = std::move(*bytes);
  }
  if (auto bytes = GoodSave(root + "/" + kRoomFile, SaveRecordCodec::DecodeRoom)) {
    std::string error;
    // GoodSave returned bytes that DecodeRoom accepts, so the result is dereferenced without a
    // check. The count must be taken before the move below empties the bytes.
    contents.roomItems = int(SaveRecordCodec::DecodeRoom(*bytes, error)->localRoomDataItems.size());
    contents.room = std::move(*bytes);
  }
  contents.store = store.Snapshot();
  return contents;
}

std::string BackupArchive::StoreJson(const platform::Store::Values& values) {
  nlohmann::json ints = nlohmann::json::object(), strings = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    // The part a value lands in records its type: a number 5 goes to "ints" and a text "5" to
    // "strings", so ParseStoreJson gives back the same type. Both parts are written even when
    // empty.
    if (const int* number = std::get_if<int>(&value))
      ints[key] = *number;
    else
      strings[key] = std::get<std::string>(value);
  }
  return nlohmann::json{{"ints", ints}, {"strings", strings}}.dump(1);
}

std::optional<platform::Store::Values> BackupArchive::ParseStoreJson(std::string_view text, std::string& error) {
  // With exceptions turned off, bad JSON comes back as a discarded value. An object lacking "ints"
  // or "strings" is accepted, so {} reads as an empty store.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = "store.json is not a JSON object";
    return std::nullopt;
  }
  platform::Store::Values values;
  for (const auto& [part, items] : json.items()) {
    if (part != "ints" && part != "strings") {
      error = "store.json has an unknown part \"" + part + "\"";
      return std::nullopt;
    }
    if (!items.is_object()) {
      error = "store.json: \"" + part + "\" is not an object";
      return std::nullopt;
    }
    for (const auto& [key, value] : items.items()) {
      // The bytes are compared as unsigned char, since a signed char would make UTF-8 bytes from
      // 0x80 up negative and count them as control characters.
      const bool keyOk = !key.empty() && key.size() <= kMaxKeyBytes &&
                         std::none_of(key.begin(), key.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
      if (!keyOk) {
        error = "store.json: a key is empty, too long or holds control characters";
        return std::nullopt;
      }
      // Tested before adding and across both parts together: key 100000 still fits, key 100001 is
      // refused.
      if (values.size() >= kMaxStoreKeys) {
        error = "store.json holds more than " + std::to_string(kMaxStoreKeys) + " keys";
        return std::nullopt;
      }
      if (part == "ints") {
        // The type test must come first, because get on a text would throw. 2147483648 is refused
        // as too large for int, and 1.0 because the parser holds it as a floating-point number.
        if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
            value.get<std::int64_t>() > std::numeric_limits<int>::max()) {
          error = "store.json: \"" + key + "\" is not a whole number in range";
          return std::nullopt;
        }
        if (std::string problem = RangeProblem(key, value.get<std::int64_t>()); !problem.empty()) {
          error = std::move(problem);
          return std::nullopt;
        }
        if (!values.emplace(key, int(value.get<std::int64_t>())).second) {
          error = "store.json: \"" + key + "\" appears twice";
          return std::nullopt;
        }
      } else {
        if (!value.is_string() || value.get_ref<const std::string&>().size() > kMaxTextBytes) {
          error = "store.json: \"" + key + "\" is not a text of at most " + std::to_string(kMaxTextBytes) + " bytes";
          return std::nullopt;
        }
        // The parser has already merged equal keys within one object, and "ints" is visited before
        // "strings", so a failed emplace here means the key was taken by a number.
        if (!values.emplace(key, value.get<std::string>()).second) {
          error = "store.json: \"" + key + "\" appears twice";
          return std::nullopt;
        }
      }
    }
  }
  return values;
}

bool BackupArchive::Write(const std::string& path, const BackupContents& contents, std::string& error) {
  nlohmann::json manifest = {{"format", kFormat},
                             {"game", contents.gameVersion},
                             {"date", contents.date},
                             {"dolls", contents.dolls.size()},
                             {"room", contents.room.has_value()},
                             {"roomItems", contents.roomItems},
                             {"storeKeys", contents.store.size()}};
  std::vector<ZipEntry> entries;
  entries.push_back({std::string(kManifest), Bytes(manifest.dump(1))});
  entries.push_back({std::string(kStore), Bytes(StoreJson(contents.store))});
  if (contents.room) entries.push_back({std::string(kRoom), *contents.room});
  for (const auto& [number, bytes] : contents.dolls)
    entries.push_back({std::string(kDollsFolder) + DollFile::Name(number), bytes});
  return ZipFile::Write(path, entries, error);
}

std::optional<BackupContents> BackupArchive::Read(const std::string& path, std::string& error) {
  // The 5 covers the names besides dolls that NameProblem accepts: manifest.json, store.json, the
  // room and the two folders. ZipFile takes one size limit for all entries, so it gets the store's
  // 16 MiB; the 4 MiB cap for the others is applied below.
  const ZipLimits limits{kMaxDolls + 5, kMaxStoreBytes, kMaxTotalBytes};
  auto entries = ZipFile::Read(path, limits, NameProblem, error);
  if (!entries) return std::nullopt;
  BackupContents contents;
  std::optional<nlohmann::json> manifest;
  bool haveStore = false;
  for (ZipEntry& entry : *entries) {
    const std::string& name = entry.name;
    if (name != kStore && entry.bytes.size() > kMaxSaveBytes) {
      error = "entry \"" + name + "\" is larger than " + std::to_string(kMaxSaveBytes) + " bytes";
      return std::nullopt;
    }
    std::string why;
    if (name == kManifest) {
      nlohmann::json json = nlohmann::json::parse(Text(entry.bytes), nullptr, false);
      if (json.is_discarded() || !json.is_object()) {
        error = "manifest.json is not a JSON object";
        return std::nullopt;
      }
      manifest = std::move(json);
    } else if (name == kStore) {
      auto values = ParseStoreJson(Text(entry.bytes), error);
      if (!values) return std::nullopt;
      contents.store = std::move(*values);
      haveStore = true;
    } else if (name == kRoom) {
      auto room = SaveRecordCodec::DecodeRoom(entry.bytes, why);
      if (!room) {
        error = "the room cannot be read: " + why;
        return std::nullopt;
      }
      contents.roomItems = int(room->localRoomDataItems.size());
      // Decoding was the check; the original bytes are what is kept, moved out to save a copy.
      contents.room = std::move(entry.bytes);
    } else {
      // NameProblem let only doll files through to here; folders never come.
      const std::optional<int> parsed = DollFile::Parse(std::string_view(name).substr(kDollsFolder.size()));
      assert(parsed);
      const int number = *parsed;
      if (number > LocalDataManager::kMaxDollNumber) {
        error = "doll " + std::to_string(number) + " is outside the doll numbers 0 to " +
                std::to_string(LocalDataManager::kMaxDollNumber);
        return std::nullopt;
      }
      if (!SaveRecordCodec::DecodeRole(entry.bytes, why)) {
        error = "doll " + std::to_string(number) + " cannot be read: " + why;
        return std::nullopt;
      }
      if (!contents.dolls.emplace(number, std::move(entry.bytes)).second) {
        error = "doll " + std::to_string(number) + " appears twice";
        return std::nullopt;
      }
    }
  }
  // These checks wait until after the loop, since entries may come in any order and the number of
  // dolls is known only now.
  if (!manifest) {
    error = "no manifest.json";
    return std::nullopt;
  }
  const nlohmann::json& m = *manifest;
  // m is const, and operator[] on a const object needs the key to exist, so contains guards each
  // lookup here and below.
  if (!m.contains("format") || !m["format"].is_number_integer() || m["format"].get<std::int64_t>() != kFormat) {
    error = "manifest.json has an unknown format version " + (m.contains("format") ? m["format"].dump() : "(none)");
    return std::nullopt;
  }
  auto text = [&](const char* key) -> std::optional<std::string> {
    if (!m.contains(key) || !m[key].is_string() || m[key].get_ref<const std::string&>().size() > kMaxKeyBytes)
      return std::nullopt;
    return m[key].get<std::string>();
  };
  auto game = text("game"), date = text("date");
  if (!game || !date) {
    error = "manifest.json lacks its game version or date";
    return std::nullopt;
  }
  contents.gameVersion = std::move(*game);
  contents.date = std::move(*date);
  // The parser stores whole numbers from zero up as unsigned, so -1 or 2.0 is refused before the
  // counts are compared.
  if (!m.contains("dolls") || !m["dolls"].is_number_unsigned() || m["dolls"].get<std::uint64_t>() != contents.dolls.size()) {
    error = "manifest.json counts other dolls than the file holds";
    return std::nullopt;
  }
  if (!haveStore) {
    error = "no store.json";
    return std::nullopt;
  }
  // New dolls are numbered after the counter; one below an imported doll
  // would later overwrite it.
  if (!contents.dolls.empty()) {
    // The map is sorted by number, so its last entry is the highest. With dolls 3 and 12 and a
    // counter of 7, the counter becomes 12; a counter of 20 stays.
    const int highest = contents.dolls.rbegin()->first;
    auto counter = contents.store.find(ConstClass::BodySaveSum);
    // Null when the counter is missing or stored as a text; both are then replaced, just like one
    // that is too low.
    const int* stored = counter == contents.store.end() ? nullptr : std::get_if<int>(&counter->second);
    if (!stored || *stored < highest) {
      platform::Log::Warn("Import: the doll counter is raised to " + std::to_string(highest) + ", the highest doll");
      contents.store.insert_or_assign(ConstClass::BodySaveSum, highest);
    }
  }
  return contents;
}

}  // namespace foundation
