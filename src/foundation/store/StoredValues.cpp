/*
 * Splits a text at its commas and converts each piece strictly, giving up on the whole list at the
 * first bad piece.
 */
#include "foundation/store/StoredValues.h"

#include <charconv>

namespace foundation {

namespace {

template <class T>
std::optional<T> Whole(std::string_view text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requires the number to fill the text: "12x", " 12", "+5" and out-of-range values all fail.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
  std::vector<int> list;
  if (text.empty()) return list;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::optional<int> value = Whole<int>(text.substr(0, comma));
    if (!value) return std::nullopt;
    list.push_back(*value);
    if (comma == std::string_view::npos) return list;
    // After "12," the rest is empty, which the next pass rejects as a piece.
    text.remove_prefix(comma + 1);
  }
}

std::optional<std::int64_t> ParseInt64(std::string_view text) { return Whole<std::int64_t>(text); }

}  // namespace foundation
