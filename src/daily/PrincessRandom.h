#pragma once
// The random source of the princess quiz's draw (seedable for tests).
namespace daily {

struct PrincessRandom {
  // A value in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  static void Seed(unsigned seed);
};

}  // namespace daily
