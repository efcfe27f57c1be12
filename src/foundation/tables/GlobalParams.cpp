/*
 * Reads integers and id lists out of the "global" table held by CommonData, reporting bad content
 * through empty results or log lines. Both kinds of read end in Integer, which is strict; only the
 * single-integer path trims spaces first.
 */
#include "foundation/tables/GlobalParams.h"

#include <charconv>
#include <string>

#include "foundation/tables/CommonData.h"
#include "foundation/tables/GlobalJsonObject.h"
#include "platform/core/Log.h"

namespace foundation {

namespace {

std::optional<int> Integer(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12a", where from_chars stops after 12; a number too large for int is
  // refused through the error code.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

const GlobalJsonObject* Entry(std::string_view key) { return CommonData::Instance().GlobalTable.Find(std::string(key)); }

}  // namespace

std::optional<int> GlobalIntValue(const GlobalJsonObject& entry) {
  std::string_view text = entry.param1;
  // For a text of spaces alone the search gives npos, and min turns that into the full length,
  // which empties the view.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  // On an empty view npos + 1 wraps to 0, so nothing is removed; for "12 " it removes 3 - 2 = 1
  // character.
  text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
  return Integer(text);
}

std::optional<int> TryGlobalInt(std::string_view key) {
  const GlobalJsonObject* entry = Entry(key);
  return entry ? GlobalIntValue(*entry) : std::nullopt;
}

int GlobalIntOr(std::string_view key, int fallback) {
  std::optional<int> value = TryGlobalInt(key);
  if (!value)
    platform::Log::Error("global: \"" + std::string(key) + "\" is missing or not an integer; " +
                         std::to_string(fallback) + " is used");
  return value.value_or(fallback);
}

std::vector<int> GlobalIdList(std::string_view key) {
  std::vector<int> ids;
  const GlobalJsonObject* entry = Entry(key);
  if (!entry) {
    platform::Log::Error("global: no entry \"" + std::string(key) + "\"");
    return ids;
  }
  std::string_view rest = entry->param1;
  while (!rest.empty()) {
    const std::size_t cut = rest.find('#');
    const std::string_view piece = rest.substr(0, cut);
    // "3#5#" leaves rest empty after the 5 and the loop ends, whereas "3##5" yields an empty piece
    // that is logged and skipped.
    rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
    // Pieces are not trimmed, so " 5" is skipped.
    if (const std::optional<int> id = Integer(piece))
      ids.push_back(*id);
    else
      platform::Log::Error("global \"" + std::string(key) + "\": \"" + std::string(piece) + "\" is not an id; skipped");
  }
  return ids;
}

}  // namespace foundation
