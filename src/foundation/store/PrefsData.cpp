#include "foundation/store/PrefsData.h"

#include <charconv>

#include "foundation/core/FormatError.h"
#include "platform/core/Error.h"
#include "platform/store/Store.h"

namespace foundation {

void PrefsData::Bind(platform::Store& store) { store_ = &store; }

platform::Store& PrefsData::store() {
  if (!store_) throw platform::Error("PrefsData is used before a store was bound");
  return *store_;
}

int PrefsData::GetInt(std::string_view key, int defaultValue) { return store().GetInt(key, defaultValue); }

void PrefsData::SetInt(std::string_view key, int value) { store().SetInt(key, value); }

std::string PrefsData::GetString(std::string_view key, std::string_view defaultValue) {
  if (store().HasKey(key)) return store().GetString(key);
  store().SetString(key, defaultValue);
  return std::string(defaultValue);
}

void PrefsData::SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }

std::vector<int> PrefsData::GetIntList(std::string_view key) {
  std::vector<int> list;
  if (!store().HasKey(key)) return list;
  std::string text = store().GetString(key);
  // An empty text (written by hand, never by SetList) is the empty list.
  if (text.empty()) return list;
  std::string_view rest = text;
  while (true) {
    std::size_t comma = rest.find(',');
    std::string_view piece = rest.substr(0, comma);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
      throw FormatError("Stored list \"" + std::string(key) + "\" holds \"" + text + "\": \"" +
                        std::string(piece) + "\" is not a decimal integer");
    }
    list.push_back(value);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return list;
}

void PrefsData::SetList(std::string_view key, int addValue) {
  std::string element = std::to_string(addValue);
  std::string stored = store().HasKey(key) ? store().GetString(key) : std::string();
  // Appending to an empty text would leave a leading comma that no read accepts.
  store().SetString(key, stored.empty() ? element : stored + "," + element);
}

void PrefsData::Delete(std::string_view key) { store().DeleteKey(key); }

bool PrefsData::HasKey(std::string_view key) { return store().HasKey(key); }

}  // namespace foundation
