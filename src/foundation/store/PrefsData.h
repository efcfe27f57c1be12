#pragma once
// The only way into the engine's stored settings. Adds integer lists on top,
// stored as the decimal texts of the elements joined by "," oldest first
// ("12,7,305"); an absent key is the empty list. Writes never fail here: a
// store that cannot keep them holds them for the session (see
// platform::Store). A stored value of the wrong form reads as the key's
// default, with one log line naming the key. Bind a store before the first
// use.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/SingleTon.h"
#include "foundation/time/DateTime.h"

namespace platform {
class Store;
}

namespace foundation {

class PrefsData : public SingleTon<PrefsData> {
 public:
  void Bind(platform::Store& store);

  // Never writes.
  int GetInt(std::string_view key, int defaultValue);
  // The stored integer clamped to [low, high]; one outside is logged.
  int GetIntInRange(std::string_view key, int defaultValue, int low, int high);
  void SetInt(std::string_view key, int value);
  // An absent key gets the default stored under it.
  std::string GetString(std::string_view key, std::string_view defaultValue);
  void SetString(std::string_view key, std::string_view value);
  // A stored text that is not such a list reads as the empty list.
  std::vector<int> GetIntList(std::string_view key);
  // The same, but nullopt for such a text: for a caller that must not act
  // on the default (drawing against a list of what was won, say).
  std::optional<std::vector<int>> ReadIntList(std::string_view key);
  // Appends one element; the same value may be appended twice.
  void SetList(std::string_view key, int addValue);
  // The stored date text, or nullopt when absent or not a date text.
  std::optional<DateTime> GetDate(std::string_view key);
  void Delete(std::string_view key);
  bool HasKey(std::string_view key);
  // Whether the store keeps what is written beyond this session.
  bool KeepsWrites();
  // The store file was unusable and a fresh one was begun at start.
  bool StartedOver();

  // Logs once per key that its stored text is unusable and the default is
  // read instead; for typed reads made outside this class.
  void ReportBadValue(std::string_view key, std::string_view text, std::string_view expected);

 private:
  platform::Store& store();

  platform::Store* store_ = nullptr;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace foundation
