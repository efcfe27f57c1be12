/*
 * Validates the wheel's table, sums its weights and turns a roll into a segment key or a list of
 * chances. All four functions walk keys 0 to 7 in order and keep no state, so a draw and the odds
 * agree as long as both get the same table.
 */
#include "wheelwish/TurnDraw.h"

namespace wheelwish {

// Reports the first problem found. The loop comes first so that key 7 is known to exist before At
// reads it.
std::optional<std::string> TurnDraw::Problem(const TurnTableMap& table) {
  for (int key = 0; key < kSegments; ++key) {
    const foundation::TurnTable* segment = table.Find(key);
    if (!segment) return "no segment " + std::to_string(key);
    if (segment->weight < 0) return "segment " + std::to_string(key) + " has a negative weight";
  }
  if (table.At(kRareKey).type != foundation::TurnType::Rare) return "segment 7 is not the rare segment";
  if (AllWeight(table) <= 0) return "the weights add up to nothing";
  return std::nullopt;
}

int TurnDraw::AllWeight(const TurnTableMap& table) {
  int sum = 0;
  for (int key = 0; key < kSegments; ++key)
    if (const foundation::TurnTable* segment = table.Find(key)) sum += segment->weight;
  return sum;
}

// With weights 10, 0, 90 and then zeros the sum is 100: rolls 1 to 9 and 100 give key 0, rolls 10
// to 99 give key 2, and key 1 never lifts the sum past a roll.
int TurnDraw::GetRandomID(const TurnTableMap& table, int ran) {
  const int roll = ran >= AllWeight(table) ? 0 : ran;
  int sum = 0;
  for (int key = 0; key < kSegments; ++key) {
    if (const foundation::TurnTable* segment = table.Find(key)) sum += segment->weight;
    if (sum > roll) return key;
  }
  return 0;
}

std::vector<double> TurnDraw::Chances(const TurnTableMap& table, bool rareDue) {
  std::vector<double> chances(kSegments, 0.0);
  if (rareDue) {
    chances[kRareKey] = 1.0;
    return chances;
  }
  const int all = AllWeight(table);
  // Avoids dividing by zero; every chance stays 0.
  if (all <= 0) return chances;
  for (int key = 0; key < kSegments; ++key)
    if (const foundation::TurnTable* segment = table.Find(key)) chances[key] = double(segment->weight) / all;
  return chances;
}

}  // namespace wheelwish
