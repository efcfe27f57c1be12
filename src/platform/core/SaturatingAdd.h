#pragma once
// Adding to a stored count: a value from a save or a backup may sit at the
// edge of int, and a grant must never wrap it round to a negative.
#include <climits>

namespace platform {

constexpr int SaturatingAdd(int value, int amount) {
  int sum = 0;
  if (!__builtin_add_overflow(value, amount, &sum)) return sum;
  return amount > 0 ? INT_MAX : INT_MIN;
}

}  // namespace platform
