#pragma once
// Typed reads of the "global" table's param1 texts, none of which throws:
// an integer and a '#'-separated list of ids.
#include <optional>
#include <string_view>
#include <vector>

namespace foundation {

struct GlobalJsonObject;

// The entry's text as an integer (spaces around it allowed); nothing otherwise.
std::optional<int> GlobalIntValue(const GlobalJsonObject& entry);
// The integer of entry `key`; nothing when it is missing or not an integer.
std::optional<int> TryGlobalInt(std::string_view key);
// As TryGlobalInt, with `fallback` and a log line naming the key otherwise.
int GlobalIntOr(std::string_view key, int fallback);
// The ids of entry `key` ("3#5#8"), in order. A missing entry gives none and
// each piece that is not an id is skipped, both logged with the key; a
// trailing '#' ends the list.
std::vector<int> GlobalIdList(std::string_view key);

}  // namespace foundation
