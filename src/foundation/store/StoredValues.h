#pragma once
// Parsers of the typed values kept as text in the store. Each gives nullopt
// for a text the game never writes, so a caller can fall back to the key's
// default instead of failing on one bad value.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace foundation {

// "12,7,305" oldest first; the empty text is the empty list. No empty
// piece, sign-less or signed decimal ints only.
std::optional<std::vector<int>> ParseIntList(std::string_view text);
// A whole signed 64-bit decimal (the binary date-time of "LastTime").
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace foundation
