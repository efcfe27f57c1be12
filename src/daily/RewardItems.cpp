/*
 * Turns a global entry into a checked list of reward ids, and queues such a list for the reward
 * window. Callers store the items themselves between the two steps.
 */
#include "daily/RewardItems.h"

#include <string>

#include "foundation/rewards/RewardQueue.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/GlobalParams.h"
#include "platform/core/Log.h"

namespace daily {

using foundation::CommonData;

std::vector<int> RewardIds(std::string_view globalKey) {
  const auto& common = CommonData::Instance();
  std::vector<int> ids;
  for (int id : foundation::GlobalIdList(globalKey)) {
    if (!common.SigninTypeTable.Contains(id)) {
      platform::Log::Error("Daily rewards: \"" + std::string(globalKey) + "\" names \"" + std::to_string(id) +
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
    // The row is taken without a check, so ids should come from RewardIds, which drops those
    // missing from this table. The category goes first in the pair, then the id.
    const auto& row = common.SigninTypeTable.At(id);
    foundation::RewardQueue::Instance().CacheReward.push({row.BigEquipTypeID, row.ID});
  }
}

}  // namespace daily
