#include "foundation/progress/WordCollectionDay.h"

#include "foundation/helpers/Helper.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/store/ConstClass.h"

namespace foundation {

bool ResetWordCollectionIfNewDay() {
  // A stamp that is not a date cannot tell the day: it counts as a new one.
  if (!Helper::IsNewDay(false, ConstClass::CollectNewDay)) return false;
  PlayerProgress::Instance().GameData().ResetCollectItem(kWordGoalCount);
  Helper::SetNewDay(ConstClass::CollectNewDay);
  return true;
}

}  // namespace foundation
