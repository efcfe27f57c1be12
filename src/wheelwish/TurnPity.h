#pragma once
// The pity counter that forces the rare segment: the first spin ever, then
// "wheelsuitbasis" spins later, then "wheelsuitbasis" + m later where m
// grows by "wheelsuitadd" per forced rare up to "wheelsuitmax".
namespace wheelwish {

struct TurnPityRules {
  int basis = 0;  // "wheelsuitbasis"
  int add = 0;    // "wheelsuitadd"
  int max = 0;    // "wheelsuitmax"
};

struct TurnPity {
  int TurnRateSum = 0;     // spins left before the forced rare
  int MaxTurnRateSum = 0;  // the growing extra gap
  int TurnSum = 0;         // the old label count, still kept
  bool IsFirstTurnGame = true;

  // A count below 0 (a damaged store) must not switch the pity off.
  bool RareDue() const { return TurnRateSum <= 0; }
  // Spins until and including the next forced rare.
  int SpinsToRare() const { return RareDue() ? 1 : TurnRateSum + 1; }
  // The counters after one paid spin.
  void AfterSpin(const TurnPityRules& rules);
};

}  // namespace wheelwish
