/*
 * Passes typed reads and writes through to one bound store, which this class points to but does
 * not own. Each access goes through store(), so a use before Bind throws instead of following a
 * null pointer. Lists and dates are kept as text and parsed anew on each read; text that fails to
 * parse goes to ReportBadValue, which remembers the keys it has logged.
 */
#include "foundation/store/PrefsData.h"

#include <algorithm>

#include "foundation/store/StoredValues.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"

namespace foundation {

void PrefsData::Bind(platform::Store& store) { store_ = &store; }

platform::Store& PrefsData::store() {
  if (!store_) throw platform::Error("PrefsData is used before a store was bound");
  return *store_;
}

int PrefsData::GetInt(std::string_view key, int defaultValue) { return store().GetInt(key, defaultValue); }

// Needs low <= high, as std::clamp does. With a range of 0 to 10, a stored 15 is logged and read
// as 10, while the store still holds 15. A default outside the range is clamped and logged too.
int PrefsData::GetIntInRange(std::string_view key, int defaultValue, int low, int high) {
  const int value = GetInt(key, defaultValue);
  if (value >= low && value <= high) return value;
  ReportBadValue(key, std::to_string(value), "a number from " + std::to_string(low) + " to " + std::to_string(high));
  return std::clamp(value, low, high);
}

void PrefsData::SetInt(std::string_view key, int value) { store().SetInt(key, value); }

std::string PrefsData::GetString(std::string_view key, std::string_view defaultValue) {
  if (store().HasKey(key)) return store().GetString(key);
  // This read writes: afterwards HasKey is true for the key, and a later call with another default
  // still gets this one.
  store().SetString(key, defaultValue);
  return std::string(defaultValue);
}

void PrefsData::SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }

std::vector<int> PrefsData::GetIntList(std::string_view key) {
  std::optional<std::vector<int>> list = ReadIntList(key);
  return list ? std::move(*list) : std::vector<int>{};
}

std::optional<std::vector<int>> PrefsData::ReadIntList(std::string_view key) {
  // An absent key gives an engaged empty list, which leaves nullopt to mean damaged text.
  if (!store().HasKey(key)) return std::vector<int>{};
  const std::string text = store().GetString(key);
  std::optional<std::vector<int>> list = ParseIntList(text);
  if (!list) ReportBadValue(key, text, "a list of decimal integers");
  return list;
}

// Works on the text without parsing it: "12,7" and 305 give "12,7,305". Damaged text is therefore
// kept and stays unreadable after the append.
void PrefsData::SetList(std::string_view key, int addValue) {
  std::string element = std::to_string(addValue);
  std::string stored = store().HasKey(key) ? store().GetString(key) : std::string();
  // Appending to an empty text would leave a leading comma that no read accepts.
  store().SetString(key, stored.empty() ? element : stored + "," + element);
}

std::optional<DateTime> PrefsData::GetDate(std::string_view key) {
  if (!store().HasKey(key)) return std::nullopt;
  const std::string text = store().GetString(key);
  std::optional<DateTime> date = ParseDateText(text);
  if (!date) ReportBadValue(key, text, "a date text");
  return date;
}

void PrefsData::Delete(std::string_view key) { store().DeleteKey(key); }

bool PrefsData::HasKey(std::string_view key) { return store().HasKey(key); }

bool PrefsData::KeepsWrites() { return store().keepsWrites(); }

bool PrefsData::StartedOver() { return store().startedOver(); }

void PrefsData::ReportBadValue(std::string_view key, std::string_view text, std::string_view expected) {
  // Marks are not cleared when a key is rewritten, so a second bad value under it is not logged.
  if (reported_.contains(key)) return;
  reported_.emplace(key);
  platform::Log::Error("Stored \"" + std::string(key) + "\" holds \"" + std::string(text) + "\", not " +
                       std::string(expected) + "; using its default");
}

}  // namespace foundation
