#pragma once
// Whole numbers out of outside JSON. Converting a JSON number to int that
// does not fit is undefined (a double) or wraps (a 64-bit integer), so the
// range is checked on the number as it was read, before any conversion.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>

namespace platform {

// The number as an int when it is whole (4 and 4.0 alike) and within
// [low, high]; nothing for anything else.
inline std::optional<int> WholeNumberIn(const nlohmann::json& value, int low, int high) {
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(high) || (low > 0 && n < static_cast<std::uint64_t>(low))) return std::nullopt;
    return static_cast<int>(n);
  }
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n < low || n > high) return std::nullopt;
    return static_cast<int>(n);
  }
  if (value.is_number_float()) {
    const double n = value.get<double>();
    if (!(n >= low && n <= high) || std::trunc(n) != n) return std::nullopt;
    return static_cast<int>(n);
  }
  return std::nullopt;
}

}  // namespace platform
