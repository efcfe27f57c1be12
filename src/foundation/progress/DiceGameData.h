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

  // The piece's 1-based board position; no event.
  int CurrentPos();
  void SetCurrentPos(int value);
  // Chosen rolls left; broadcasts EventType::Appoint.
  int Appoint();
  void SetAppoint(int value);
  // Lucky-box points; broadcasts EventType::Energy.
  int Energy();
  void SetEnergy(int value);
  // Broadcasts EventType::Power.
  int Power();
  void SetPower(int value);
  // Broadcasts EventType::PowerTime.
  std::string PowerTime();
  void SetPowerTime(const std::string& value);

  // Rolls since a reward window last reset it; not stored, so every folder's
  // windows can reach it.
  int StimulateNum = 0;

 private:
  int currentPos_ = -1;
  int appoint_ = -1;
  int energy_ = -1;
  int power_ = -1;
  std::string powerTime_;
};

}  // namespace foundation
