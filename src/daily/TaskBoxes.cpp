/*
 * Pays out the task boxes and keeps the totals derived from them in step. ClaimTaskBox checks,
 * stores and queues one box, then calls SyncTaskClaims, which recounts from the stored claims and
 * so can be run at any time.
 */
#include "daily/TaskBoxes.h"

#include <string>

#include "daily/RewardItems.h"
#include "foundation/events/EventCenter.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/progress/TaskProgress.h"
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/SaturatingAdd.h"

namespace daily {

using foundation::ConstClass;

namespace {

constexpr const char* kUnlockTaskSuit = "UnlockTaskSuit";
constexpr int kSuitBoxes = 4;

}  // namespace

int SyncTaskClaims() {
  auto& prefs = foundation::PrefsData::Instance();
  auto& progress = foundation::PlayerProgress::Instance().GameData();
  const int claimed = foundation::ClaimedTaskBoxes();
  prefs.SetInt(ConstClass::TaskGetSum, claimed);
  // The comparison is "at least", so a count already past four still earns the suit. The stored
  // flag keeps later syncs from adding it again.
  if (claimed >= kSuitBoxes && prefs.GetInt(kUnlockTaskSuit, 0) != 1) {
    prefs.SetInt(kUnlockTaskSuit, 1);
    progress.SetSuitUnlockNum(platform::SaturatingAdd(progress.SuitUnlockNum(), 1));
  }
  progress.SetTaskUnclaimedSum(foundation::UnclaimedTaskBoxes());
  return claimed;
}

bool ClaimTaskBox(int box) {
  if (box < 1 || box > foundation::TaskBoxCount() || foundation::IsTaskBoxClaimed(box)) return false;
  // Box b needs b finished tasks: with two done, box 3 is refused and box 2 can be claimed.
  if (foundation::DoneTaskCount(foundation::TaskRowCount()) < box) return false;
  std::vector<int> items = RewardIds("task" + std::to_string(box));

  auto& progress = foundation::PlayerProgress::Instance().GameData();
  // The claim is stored before SyncTaskClaims runs, or the recount would miss this box.
  foundation::PrefsData::Instance().SetInt(std::string(ConstClass::TaskUnlock) + std::to_string(box), 1);
  for (int id : items) progress.SetTaskItem(id);
  QueueRewards(items);
  SyncTaskClaims();
  foundation::EventCenter::Broadcast(foundation::EventType::RewardsChanged);
  return true;
}

}  // namespace daily
