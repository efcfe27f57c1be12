/*
 * Carries out one sign-in from check to announcement. The day and its items are worked out first,
 * then progress is stored and the rewards queued, and the broadcasts come last so that listeners
 * read the finished state.
 */
#include "daily/Signin.h"

#include <string>

#include "daily/RewardItems.h"
#include "daily/WordCollection.h"
#include "foundation/events/EventCenter.h"
#include "foundation/helpers/Helper.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/SaturatingAdd.h"

namespace daily {

using foundation::ConstClass;
using foundation::EventCenter;
using foundation::EventType;

std::optional<SigninResult> SignIn() {
  if (!IsSigninOpen()) return std::nullopt;
  SigninResult result;
  result.day = SigninDay();
  result.items = RewardIds(std::to_string(result.day + 1) + "day");

  auto& prefs = foundation::PrefsData::Instance();
  auto& progress = foundation::PlayerProgress::Instance().GameData();
  // The 0-based day just signed becomes the number of days signed: signing day 6 stores 7, which
  // equals kSigninDays and adds one suit below.
  prefs.SetInt(ConstClass::SigninDay, result.day + 1);
  foundation::Helper::SetNewDay(ConstClass::Signin);
  if (result.day + 1 == kSigninDays) progress.SetSuitUnlockNum(platform::SaturatingAdd(progress.SuitUnlockNum(), 1));
  for (int id : result.items) progress.SetSigninItem(id);
  QueueRewards(result.items);
  progress.SetCollectItem(kSigninGoal, false);

  EventCenter::Broadcast(EventType::RewardsChanged);
  EventCenter::Broadcast(EventType::Signin);
  return result;
}

}  // namespace daily
