/*
 * Tests the "sieve_map" table in two stages: first its size against the layout's slot count and
 * the largest roll, then each record's id and die weights. A failed test is added to the
 * diagnostics and the next one still runs, so one pass can report several problems. Without the
 * table there is nothing to test and nothing is added.
 */
#include "pipeline/DiceMapCheck.h"

#include <string>

namespace pipeline {

namespace {

constexpr long long kLargestRoll = 6;

void CheckWeights(const LoadedTable& map, const TableRecord& r, Diagnostics& out) {
  const std::string what = "tile " + std::to_string(IntField(r.value, "ID")) + " group";
  const auto found = r.value.find("group");
  if (found == r.value.end() || !found->is_array()) {
    out.Add(map.file, r.line, what + ": needs 1 to 6 die weights");
    return;
  }
  const nlohmann::json& weights = *found;
  // An empty array is reported here and again below, where its sum is 0.
  if (weights.empty() || weights.size() > static_cast<std::size_t>(kLargestRoll))
    out.Add(map.file, r.line, what + ": has " + std::to_string(weights.size()) + " weights, needs 1 to 6");
  long long sum = 0;
  for (const nlohmann::json& w : weights) {
    long long v = w.is_number_integer() ? w.get<long long>() : 0;
    if (v < 0) out.Add(map.file, r.line, what + ": weight " + std::to_string(v) + " is negative");
    sum += v;
  }
  // Weights [1, 0] sum to 1 and are reported; [1, 1] sum to 2 and pass.
  if (sum <= 1) out.Add(map.file, r.line, what + ": weights sum to " + std::to_string(sum) + ", need more than 1");
}

}  // namespace

void CheckDiceMap(const ContentTables& tables, std::optional<std::size_t> slots, Diagnostics& out) {
  const LoadedTable* map = tables.Find("sieve_map");
  if (!map) return;
  const long long n = static_cast<long long>(map->records.size());
  const int firstLine = map->records.empty() ? 1 : map->records.front().line;
  if (!slots)
    out.Add(map->file, firstLine, std::string("layout '") + kDiceLayout + "' has no node " + kDiceGrid + " for the tiles");
  else if (static_cast<long long>(*slots) != n)
    out.Add(map->file, firstLine, std::to_string(n) + " tiles but " + kDiceLayout + " " + kDiceGrid + " has " +
                                      std::to_string(*slots) + " slots");
  // Seven tiles is the smallest count that passes.
  if (n <= kLargestRoll)
    out.Add(map->file, firstLine, std::to_string(n) + " tiles: the ring needs more than 6 so a roll passes the start at most once");
  for (const TableRecord& r : map->records) {
    const long long id = IntField(r.value, "ID");
    if (id < 0 || id >= n) out.Add(map->file, r.line, "tile " + std::to_string(id) + ": ids run 0 to " + std::to_string(n - 1));
    CheckWeights(*map, r, out);
  }
}

}  // namespace pipeline
