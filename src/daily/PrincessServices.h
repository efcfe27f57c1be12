#pragma once
// What the princess quiz needs from outside its library, set at start-up
// by the game: the interstitial advert asked for when a quiz window is
// closed, and the random source of the draw (seedable for tests).
#include <functional>

namespace daily {

struct PrincessServices {
  // Unset: no advert.
  static inline std::function<void()> ShowInterstitialAd;

  // A value in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  static void Seed(unsigned seed);
};

}  // namespace daily
