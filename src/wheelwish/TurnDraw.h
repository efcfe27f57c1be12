#pragma once
// The wheel's draw over the segments of "draw": which key a roll of
// [1, AllWeight] lands on, and the chance of every segment, both from the
// same weights so the odds shown are the odds played.
#include <optional>
#include <string>
#include <vector>

#include "foundation/tables/Table.h"
#include "foundation/tables/TurnTable.h"

namespace wheelwish {

using TurnTableMap = foundation::Table<int, foundation::TurnTable>;

class TurnDraw {
 public:
  static constexpr int kSegments = 8;
  static constexpr int kRareKey = 7;

  // Why the table cannot drive the wheel (keys 0 … 7, key 7 Rare, weights
  // ≥ 0 with a positive sum), or nothing when it can.
  static std::optional<std::string> Problem(const TurnTableMap& table);
  static int AllWeight(const TurnTableMap& table);
  // The first key whose running weight sum exceeds the roll; the top roll
  // (AllWeight) wraps to 0 so a segment of weight 0 is never drawn and each
  // segment comes with exactly weight / AllWeight.
  static int GetRandomID(const TurnTableMap& table, int ran);
  // Per key 0 … 7; with the forced rare due, the rare segment is sure.
  static std::vector<double> Chances(const TurnTableMap& table, bool rareDue);
};

}  // namespace wheelwish
