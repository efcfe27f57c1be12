/*
 * Turns a global table entry's "#"-separated list into checked item ids, and pushes such ids onto
 * the shared CacheReward queue as pairs of category and id. Callers store the ids as progress
 * between the two steps. QueueRewards looks rows up directly, so it expects ids that RewardIds has
 * let through.
 */
#include "daily/RewardItems.h"

#include <charconv>
#include <string>

#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"

namespace daily {

using foundation::CommonData;

std::vector<int> RewardIds(std::string_view globalKey) {
  const auto& common = CommonData::Instance();
  std::vector<int> ids;
  const auto* entry = common.GlobalTable.Find(std::string(globalKey));
  if (!entry) {
    platform::Log::Error("Daily rewards: no global entry \"" + std::string(globalKey) + "\"");
    return ids;
  }
  std::string_view rest = entry->param1;
  while (!rest.empty()) {
    const auto cut = rest.find('#');
    const std::string_view part = rest.substr(0, cut);
    // After a last "#" the rest is empty and the loop ends, so "3#" gives one part. "3##5" gives
    // an empty middle part, which fails to parse and is skipped.
    rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
    int id = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
    if (error != std::errc{} || end != part.data() + part.size() || !common.SigninTypeTable.Contains(id)) {
      platform::Log::Error("Daily rewards: \"" + std::string(globalKey) + "\" names \"" + std::string(part) +
                           "\", which is not a row of \"signin\"; skipped");
      continue;
    }
    ids.push_back(id);
  }
  return ids;
}

void QueueRewards(const std::vector<int>& ids) {
  auto& common = CommonData::Instance();
  for (int id : ids) {
    const auto& row = common.SigninTypeTable.At(id);
    common.CacheReward.push({row.BigEquipTypeID, row.ID});
  }
}

}  // namespace daily
