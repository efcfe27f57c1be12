#include "foundation/progress/WordCollectionDay.h"

#include <exception>
#include <string>

#include "foundation/helpers/Helper.h"
#include "foundation/progress/GameData.h"
#include "foundation/store/ConstClass.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"

namespace foundation {

bool ResetWordCollectionIfNewDay() {
  bool newDay = true;
  try {
    newDay = Helper::IsNewDay(false, ConstClass::CollectNewDay);
  } catch (const std::exception& e) {
    // A stamp that is not a date cannot tell the day: start it afresh.
    platform::Log::Error(std::string("Word collection: damaged day stamp, starting the day afresh: ") + e.what());
  }
  if (!newDay) return false;
  CommonData::Instance().GameData().ResetCollectItem(kWordGoalCount);
  Helper::SetNewDay(ConstClass::CollectNewDay);
  return true;
}

}  // namespace foundation
