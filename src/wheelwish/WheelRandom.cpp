/*
 * Returns whole numbers from an installed source or, when none is set, from one generator seeded
 * on first use.
 */
#include "wheelwish/WheelRandom.h"

#include <random>

namespace wheelwish {

int WheelRandom::Range(int min, int maxExclusive) {
  // The distribution below needs its lower bound not to exceed its upper one.
  if (maxExclusive <= min) return min;
  if (const Source& source = Installed()) return source(min, maxExclusive);
  static std::mt19937 generator{std::random_device{}()};
  // The distribution includes both ends, hence the minus one.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator);
}

void WheelRandom::SetForTesting(Source source) { Installed() = std::move(source); }

WheelRandom::Source& WheelRandom::Installed() {
  static Source source;
  return source;
}

}  // namespace wheelwish
