/*
 * Advances the pity counter by one spin, starting a new gap first when the spin was the forced
 * rare.
 */
#include "wheelwish/TurnPity.h"

namespace wheelwish {

void TurnPity::AfterSpin(const TurnPityRules& rules) {
  if (RareDue()) {
    if (IsFirstTurnGame) {
      TurnRateSum = rules.basis;
      IsFirstTurnGame = false;
    } else {
      // Uses the extra gap before raising it: with 10, 5 and 20 the gaps after the first run 10,
      // 15, 20, 25, 30 and then stay at 30.
      TurnRateSum = rules.basis + MaxTurnRateSum;
      MaxTurnRateSum += rules.add;
      if (MaxTurnRateSum > rules.max) MaxTurnRateSum = rules.max;
    }
    TurnSum = rules.max + 1;
  }
  TurnSum -= 1;
  TurnRateSum -= 1;
}

}  // namespace wheelwish
