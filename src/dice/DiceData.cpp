/*
 * Holds the open board's data and runs the lucky box draw. FillRandomDressPool turns weights into
 * numbered slots; RandomDress picks one of them and RandomDressOdds counts them, so the odds
 * follow the draw. Both need RandomDressTable loaded, and both share the one pool and empty it
 * before returning.
 */
#include "dice/DiceData.h"

#include "dice/DiceGridBase.h"
#include "dice/DiceRole.h"
#include <random>
#include <unordered_set>

#include "foundation/progress/DiceGameData.h"
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"
#include "platform/core/Log.h"

namespace dice {

// The distribution includes both ends, hence the minus one; the range must hold at least one
// number. The lambda is mutable because each draw advances the engine it owns.
DiceData::DiceData()
    : random_([engine = std::mt19937(std::random_device{}())](int min, int maxExclusive) mutable {
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine);
      }) {}

DiceData::~DiceData() = default;

void DiceData::ClearBoard() {
  RoleIns.reset();
  DiceGridList.clear();
  GridMapTable.Clear();
}

foundation::DiceGameData& DiceData::GameDatas() { return foundation::DiceGameData::Instance(); }

std::vector<int> DiceData::GetDiceRandomDress() {
  return foundation::PrefsData::Instance().GetIntList(foundation::ConstClass::DiceRandomDress);
}

void DiceData::SetDiceRandomDress(int addValue) {
  foundation::PrefsData::Instance().SetList(foundation::ConstClass::DiceRandomDress, addValue);
}

std::optional<int> DiceData::FillRandomDressPool() {
  RandomDressPool.clear();
  std::unordered_set<int> won;
  auto stored = foundation::PrefsData::Instance().ReadIntList(foundation::ConstClass::DiceRandomDress);
  if (!stored) {
    // Drawing against an unreadable list could hand out an item twice.
    platform::Log::Error("Lucky box: stored DiceRandomDress is damaged; no draw");
    return std::nullopt;
  }
  won.insert(stored->begin(), stored->end());
  // Slots run from 1 without gaps: an item of weight 2 followed by one of weight 3 takes slots 1
  // to 2 and 3 to 5. A weight of 0 or less adds no slot, so that item cannot be drawn.
  int slots = 0;
  for (const auto& [id, record] : RandomDressTable) {
    if (won.contains(id)) continue;
    if (record.prop_dressup > kMaxWeight) {
      // A weight this large is a typo; its slots would only waste memory.
      platform::Log::Error("proportion_dressup: item " + std::to_string(id) + " weight " +
                           std::to_string(record.prop_dressup) + " is over " + std::to_string(kMaxWeight) +
                           "; skipped");
      continue;
    }
    for (int i = 0; i < record.prop_dressup; ++i) RandomDressPool[++slots] = id;
  }
  return slots;
}

std::optional<int> DiceData::RandomDress() {
  std::optional<int> slots = FillRandomDressPool();
  if (!slots || *slots == 0) {
    RandomDressPool.clear();
    return std::nullopt;
  }
  // The upper bound is exclusive, so 5 slots mean Random(1, 6). A replaced source may still answer
  // outside that range, which the lookup below catches.
  int picked = Random(1, *slots + 1);
  auto slot = RandomDressPool.find(picked);
  if (slot == RandomDressPool.end()) {
    platform::Log::Error("Lucky box: random slot " + std::to_string(picked) + " outside 1.." + std::to_string(*slots));
    RandomDressPool.clear();
    return std::nullopt;
  }
  int dressId = slot->second;
  // The early returns above come before the won list and the energy are touched. Recording the
  // item is what keeps it out of the next pool.
  SetDiceRandomDress(dressId);
  GameDatas().SetEnergy(GameDatas().Energy() - kBoxEnergy);
  RandomDressPool.clear();
  return dressId;
}

std::vector<std::pair<int, double>> DiceData::RandomDressOdds() {
  std::vector<std::pair<int, double>> odds;
  std::optional<int> slots = FillRandomDressPool();
  if (slots && *slots > 0) {
    std::map<int, int> perItem;
    for (const auto& [slot, id] : RandomDressPool) ++perItem[id];
    // An item's chance is its share of the slots: 2 of 5 gives 0.4. Items without a slot are left
    // out of the list.
    for (const auto& [id, record] : RandomDressTable)
      if (auto count = perItem.find(id); count != perItem.end())
        odds.emplace_back(id, static_cast<double>(count->second) / *slots);
  }
  RandomDressPool.clear();
  return odds;
}

}  // namespace dice
