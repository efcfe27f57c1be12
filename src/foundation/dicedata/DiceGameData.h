#pragma once
// The persisted dice counters. Each is read from the store on first use and
// kept; every set writes through and broadcasts the new value. A kept value
// equal to the sentinel (-1, or the empty text) is read again next time.
// PowerTime is a countdown written as a date text whose minutes and seconds
// are the time left to the next power point.
#include <string>

#include "foundation/core/SingleTon.h"

namespace foundation {

class DiceGameData : public SingleTon<DiceGameData> {
 public:
  static constexpr int kDefaultPower = 30;
  static constexpr const char* kDefaultPowerTime = "2020/7/23 17:10:00";

  // Lucky-box points; broadcasts EventType::Energy.
  int Energy();
  void SetEnergy(int value);
  // Broadcasts EventType::Power.
  int Power();
  void SetPower(int value);
  // Broadcasts EventType::PowerTime.
  std::string PowerTime();
  void SetPowerTime(const std::string& value);

 private:
  int energy_ = -1;
  int power_ = -1;
  std::string powerTime_;
};

}  // namespace foundation
