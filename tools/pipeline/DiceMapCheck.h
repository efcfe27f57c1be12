#pragma once
// The dice board's map "sieve_map" against the board layout: the ids run
// 0 … N−1 with N the slots under "BG/Grid" of "DicePanel", the ring is
// longer than the largest roll (6), and every tile's die weights `group`
// hold 1 … 6 weights, none negative, summing to more than 1 (a smaller sum
// leaves nothing to draw).
#include <cstddef>
#include <optional>

#include "pipeline/ContentTables.h"
#include "pipeline/Diagnostics.h"

namespace pipeline {

inline constexpr const char* kDiceLayout = "DicePanel";
inline constexpr const char* kDiceGrid = "BG/Grid";

// `slots`: the children of "BG/Grid", or nothing when the layout lacks it.
void CheckDiceMap(const ContentTables& tables, std::optional<std::size_t> slots, Diagnostics& out);

}  // namespace pipeline
