/*
 * Checks the wheel's rules as plain values, with no engine or panel. The TurnDraw tests build
 * small tables through Wheel and compare the draw, the displayed chances and the table check with
 * the weights. The TurnPity tests step the counters spin by spin and compare the forced rares with
 * what the countdown promised.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "wheelwish/TurnDraw.h"
#include "wheelwish/TurnPity.h"

namespace {

using foundation::TurnTable;
using foundation::TurnType;
using wheelwish::TurnDraw;
using wheelwish::TurnTableMap;

// Keys follow the position in the list, so a list of seven weights yields a table without segment
// 7. Passing another rareType gives the rare key the wrong type while leaving the weights valid.
TurnTableMap Wheel(const std::vector<int>& weights, TurnType rareType = TurnType::Rare) {
  TurnTableMap table;
  for (int key = 0; key < int(weights.size()); ++key) {
    TurnTable segment;
    segment.ID = key;
    segment.weight = weights[key];
    segment.type = key == TurnDraw::kRareKey ? rareType : TurnType::Gold;
    table.Add(key, segment);
  }
  return table;
}

// The odds shown are the odds played: every roll the draw can make, counted.
TEST(TurnDraw, ChancesEqualTheOutcomesOfEveryRoll) {
  const std::vector<std::vector<int>> cases = {
      {10, 10, 10, 10, 10, 10, 10, 10},
      {24, 14, 20, 12, 12, 10, 8, 2},  // the shipped wheel
      {0, 5, 0, 3, 0, 0, 1, 1},        // empty segments, key 0 among them
      {7, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const std::vector<int>& weights : cases) {
    const TurnTableMap table = Wheel(weights);
    const int all = TurnDraw::AllWeight(table);
    std::vector<int> counted(TurnDraw::kSegments, 0);
    // Rolls run from 1 to the total inclusive, so each key must come up exactly as often as its
    // weight. For the third case the total is 10 and key 1 must take 5 rolls, a chance of 0.5; a
    // key of weight 0 must not come up.
    for (int ran = 1; ran < all + 1; ++ran) ++counted[TurnDraw::GetRandomID(table, ran)];
    const std::vector<double> chances = TurnDraw::Chances(table, false);
    for (int key = 0; key < TurnDraw::kSegments; ++key) {
      EXPECT_EQ(counted[key], weights[key]) << "key " << key << " of " << testing::PrintToString(weights);
      EXPECT_DOUBLE_EQ(chances[key], double(weights[key]) / all);
    }
  }
}

TEST(TurnDraw, TheForcedRareIsShownAsSure) {
  const std::vector<double> chances = TurnDraw::Chances(Wheel({10, 10, 10, 10, 10, 10, 10, 10}), true);
  for (int key = 0; key < TurnDraw::kSegments; ++key)
    EXPECT_DOUBLE_EQ(chances[key], key == TurnDraw::kRareKey ? 1.0 : 0.0);
}

TEST(TurnDraw, ATableThatCannotDriveTheWheelIsNamed) {
  struct Case {
    TurnTableMap table;
    const char* problem;
  };
  // The last case still sums to 2 - 1 + 6 = 7, so a check of the total alone would miss the
  // negative weight.
  const std::vector<Case> cases = {
      {Wheel({1, 1, 1, 1, 1, 1, 1}), "no segment 7"},
      {Wheel({1, 1, 1, 1, 1, 1, 1, 1}, TurnType::Gold), "segment 7 is not the rare segment"},
      {Wheel({0, 0, 0, 0, 0, 0, 0, 0}), "the weights add up to nothing"},
      {Wheel({2, -1, 1, 1, 1, 1, 1, 1}), "segment 1 has a negative weight"},
  };
  for (const Case& c : cases) EXPECT_EQ(TurnDraw::Problem(c.table), c.problem);
  EXPECT_EQ(TurnDraw::Problem(Wheel({0, 0, 0, 0, 0, 0, 0, 1})), std::nullopt);
}

// With basis 10, add 5 and max 20 from a fresh start (MaxTurnRateSum 5).
// After every spin the label's count lands on the next forced rare.
TEST(TurnPity, ForcedRaresFallOnTheScheduleAndTheLabelCountsDownToThem) {
  wheelwish::TurnPity pity{0, 5, 20, true};
  const wheelwish::TurnPityRules rules{10, 5, 20};
  std::vector<int> forced, promised;
  for (int spin = 1; spin <= 250; ++spin) {
    // The question is asked before AfterSpin, because that call moves the counters on to the next
    // spin.
    if (pity.RareDue()) forced.push_back(spin);
    pity.AfterSpin(rules);
    // Stored as an absolute spin number: after spin 1 the count is 10, which promises spin 11.
    promised.push_back(spin + pity.SpinsToRare());
  }
  // The gaps are 10, 15, 20, 25 and then 30 for good: the basis of 10 plus an addition that grows
  // by 5 and stops at 20.
  EXPECT_EQ(std::vector<int>(forced.begin(), forced.begin() + 10),
            (std::vector<int>{1, 11, 26, 46, 71, 101, 131, 161, 191, 221}));
  // Stops at 220 because the rare after spin 221 falls on 251, past the 250 simulated, and
  // upper_bound would return the end.
  for (int spin = 1; spin < 221; ++spin) {
    // Strictly later than this spin, so after the rare on 11 the promise has to be 26, not 11
    // itself.
    const int next = *std::upper_bound(forced.begin(), forced.end(), spin);
    EXPECT_EQ(promised[spin - 1], next) << "after spin " << spin;
  }
  EXPECT_FALSE(pity.IsFirstTurnGame);
  EXPECT_EQ(pity.MaxTurnRateSum, 20);
}

TEST(TurnPity, ADamagedNegativeCountStillForcesTheRare) {
  wheelwish::TurnPity pity{-3, 20, 4, false};
  EXPECT_TRUE(pity.RareDue());
  pity.AfterSpin({10, 5, 20});
  // 10 + 20 - 1 = 29: the negative start is not carried into the new count, and the next rare is
  // again 30 spins off.
  EXPECT_EQ(pity.TurnRateSum, 29);
}

}  // namespace
