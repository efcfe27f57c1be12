/*
 * Moves the dice power countdown on by one second per call, keeping its whole state as text in the
 * dice game data. The caller sets the pace, since nothing here looks at a clock.
 */
#include "dice/PowerCountdown.h"

#include <optional>
#include <string>

#include "dice/DiceData.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/time/DateTime.h"
#include "platform/core/Log.h"

namespace dice {

namespace {

constexpr int kLastMinute = 10;
constexpr int kMinuteAfterWrap = 59;

}  // namespace

void StepPowerCountdown() {
  foundation::DiceGameData& data = DiceData::Instance().GameDatas();
  const std::string stored = data.PowerTime();
  std::optional<foundation::DateTime> left = foundation::ParseDateText(stored);
  if (!left) {
    platform::Log::Error("Dice power: PowerTime \"" + stored + "\" is not a date text; reset to " +
                         foundation::DiceGameData::kDefaultPowerTime);
    data.SetPowerTime(foundation::DiceGameData::kDefaultPowerTime);
    return;
  }
  // Only the minutes and seconds count: 17:00:00 less a second reads 59
  // minutes, which ends the countdown below.
  int seconds = left->minute * 60 + left->second - 1;
  left->minute = seconds < 0 ? kMinuteAfterWrap : seconds / 60;
  left->second = seconds < 0 ? 59 : seconds % 60;
  if (left->minute > kLastMinute) {
    data.SetPowerTime(foundation::DiceGameData::kDefaultPowerTime);
    // At the cap the countdown still starts again, but no point is added.
    if (data.Power() < kPowerCap) data.SetPower(data.Power() + 1);
    return;
  }
  data.SetPowerTime(foundation::FormatDateText(*left));
}

}  // namespace dice
