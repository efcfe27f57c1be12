/*
 * Draws whole numbers from one shared generator, seeded from the random device on first use.
 */
#include "daily/PrincessRandom.h"

#include <random>

namespace daily {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
}  // namespace

int PrincessRandom::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes its upper bound, hence the minus one: Range(1, 4) gives 1, 2 or 3.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

void PrincessRandom::Seed(unsigned seed) { Generator().seed(seed); }

}  // namespace daily
