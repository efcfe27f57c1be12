/*
 * Caches the dice counters in front of PrefsData: a getter reads the store while its field holds
 * the sentinel, a setter writes store and field together. Setters other than SetCurrentPos then
 * broadcast, even if the value is unchanged.
 */
#include "foundation/progress/DiceGameData.h"

#include "foundation/events/EventCenter.h"
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"

namespace foundation {

int DiceGameData::CurrentPos() {
  // The default is 1, not 0, because board positions are 1-based.
  if (currentPos_ == -1) currentPos_ = PrefsData::Instance().GetInt(ConstClass::CurrentPos, 1);
  return currentPos_;
}
void DiceGameData::SetCurrentPos(int value) {
  PrefsData::Instance().SetInt(ConstClass::CurrentPos, value);
  currentPos_ = value;
}

int DiceGameData::Appoint() {
  if (appoint_ == -1) appoint_ = PrefsData::Instance().GetInt(ConstClass::Appoint, 0);
  return appoint_;
}
void DiceGameData::SetAppoint(int value) {
  PrefsData::Instance().SetInt(ConstClass::Appoint, value);
  appoint_ = value;
  // Sent last, so a listener that calls Appoint() already gets the new value.
  EventCenter::Broadcast(EventType::Appoint, value);
}

int DiceGameData::Energy() {
  if (energy_ == -1) energy_ = PrefsData::Instance().GetInt(ConstClass::Energy, 0);
  return energy_;
}
void DiceGameData::SetEnergy(int value) {
  PrefsData::Instance().SetInt(ConstClass::Energy, value);
  energy_ = value;
  EventCenter::Broadcast(EventType::Energy, value);
}

int DiceGameData::Power() {
  // With no stored power this yields 30; after SetPower(29) the field answers 29 without a store
  // read.
  if (power_ == -1) power_ = PrefsData::Instance().GetInt(ConstClass::Power, kDefaultPower);
  return power_;
}
void DiceGameData::SetPower(int value) {
  PrefsData::Instance().SetInt(ConstClass::Power, value);
  power_ = value;
  EventCenter::Broadcast(EventType::Power, value);
}

std::string DiceGameData::PowerTime() {
  if (powerTime_.empty()) powerTime_ = PrefsData::Instance().GetString(ConstClass::PowerTime, kDefaultPowerTime);
  return powerTime_;
}
void DiceGameData::SetPowerTime(const std::string& value) {
  PrefsData::Instance().SetString(ConstClass::PowerTime, value);
  powerTime_ = value;
  EventCenter::Broadcast(EventType::PowerTime, value);
}

}  // namespace foundation
